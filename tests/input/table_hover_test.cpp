// The pointer over the bare table puts back what rose or opened under it elsewhere.

#include <gtest/gtest.h>

#include "input/command_buttons.h"
#include "input/table_hover.h"
#include "input/turn_table.h"

namespace varlemo {
namespace {

using testing::TurnTable;

struct HoverTable : TurnTable {
  HoverTable() { Hand13(); }
  double Line() { return state().custom[0].handY; }
  Control& Risen(long k) {
    Control& tile = Tile(OwnImage(k));
    tile.Top = Line() - 10;
    return tile;
  }
  void Over(double x, double y) { Pic1_MouseMove(*client, x, y); }
};

TEST(TableHover, HoveredButtonsTakeTheirNormalPicturesBack) {
  struct Case {
    int16_t juNum, firstStart;
    int startPicture;
  };
  for (Case c : {Case{0, -1, 105}, {1, -1, 107}, {0, 0, 107}}) {
    HoverTable t;
    t.state().hand.juNum = c.juNum;
    t.state().login.FirstStart = c.firstStart;
    for (int i : {0, 2, 5}) AnNiu_MouseMove(*t, i);
    t.Over(500, 200);
    EXPECT_EQ(t->ui.AnNiu(0).picture.resourceId, 101);
    EXPECT_EQ(t->ui.AnNiu(2).picture.resourceId, c.startPicture);
    EXPECT_EQ(t->ui.AnNiu(5).picture.resourceId, 113);
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(t.state().buttons.AnNiuHover[i], 0);
    // Buttons that were not hovered keep whatever they show.
    t->ui.AnNiu(3).picture = {};
    t.Over(510, 200);
    EXPECT_EQ(t->ui.AnNiu(3).picture.resourceId, 0);
  }
}

TEST(TableHover, ARisenTileGoesDownOnceThePointerIsOffItAndItsStrip) {
  HoverTable t;
  Control& tile = t.Risen(4);
  const double midX = tile.Left + tile.Width / 2;
  struct Case {
    double x, y;
    bool staysUp;
  };
  for (Case c : {Case{midX, tile.Top + 5, true},                        // on it
                 {midX, tile.Top + tile.Height + 9, true},              // in the strip it left
                 {midX, tile.Top + tile.Height + 10, false},            // below the strip
                 {midX, tile.Top - 1, false},                           // above it
                 {tile.Left, tile.Top + 5, false},                      // on its left edge
                 {tile.Left + tile.Width + 1, tile.Top + 5, false}}) {  // beside it
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    tile.Top = t.Line() - 10;
    t.Over(c.x, c.y);
    EXPECT_DOUBLE_EQ(tile.Top, c.staysUp ? t.Line() - 10 : t.Line());
  }
}

TEST(TableHover, NoTileGoesDownBeforeTheStartOrWhileWatching) {
  for (bool watching : {false, true}) {
    HoverTable t;
    if (watching)
      t.state().login.WatchMode = -1;
    else
      t.state().buttons.AnNiuPressed[2] = 0;
    Control& tile = t.Risen(0);
    t.Over(900, 100);
    EXPECT_DOUBLE_EQ(tile.Top, t.Line() - 10);
  }
}

// The hand's count stays as it is: only the slots that exist are looked at, and a slot without
// a picture is passed over.
TEST(TableHover, TheScanKeepsTheHandCountAndPassesOverSlotsWithoutAPicture) {
  HoverTable t;
  SeatHand& own = t.state().custom[0];
  own.handStart = 12;
  own.handCount = 13;  // would run to slot 24
  for (long slot = 12; slot <= 20; ++slot) own.mj[slot].ind = static_cast<int16_t>(40 + slot);
  own.mj[13].ind = -1;
  Control& tile = t.Tile(40 + 20);
  tile.Move(300, t.Line() - 10, 48, 78);
  t.Over(900, 100);
  EXPECT_DOUBLE_EQ(tile.Top, t.Line());
  EXPECT_EQ(own.handCount, 13);
  EXPECT_EQ(own.handStart, 12);
}

TEST(TableHover, ThePlayerCardClosesOnTheFirstMove) {
  HoverTable t;
  Form& card = t->windows.Information;
  card.Load();
  card.Visible = true;
  t.Over(500, 300);
  EXPECT_FALSE(card.Visible);
  t->ui.Pic1.events.mouseMove(MouseButton::None, 0, 1, 1);  // as the table picture reports it
  EXPECT_FALSE(card.Visible);
}

}  // namespace
}  // namespace varlemo
