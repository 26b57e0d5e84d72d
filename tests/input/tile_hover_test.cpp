// The pointer over the tile pictures raises the own tile under it; a click on the bare table
// hides the windows around it.

#include <gtest/gtest.h>

#include "input/hand_tiles.h"
#include "input/turn_table.h"

namespace varlemo {
namespace {

using testing::kReducedScale;
using testing::TurnTable;

constexpr int kCustomPointer = 99;

TEST(TileHover, TheTileUnderThePointerRisesAndThePreviousGoesDown) {
  for (float scale : {1.0f, kReducedScale}) {
    TurnTable t(scale);
    t.Hand13();  // no discard due: the tiles rise all the same
    const double line = t.state().custom[0].handY;
    const int16_t a = t.OwnImage(2), b = t.OwnImage(3);
    t.Tile(a).events.mouseMove(MouseButton::None, 0, 3, 3);
    EXPECT_DOUBLE_EQ(t.Tile(a).Top, line - 10) << "10 pixels at every scale";
    EXPECT_EQ(t.Tile(a).MousePointer, kCustomPointer);
    MJ_Image_MouseMove(*t, b);
    EXPECT_DOUBLE_EQ(t.Tile(a).Top, line);
    EXPECT_DOUBLE_EQ(t.Tile(b).Top, line - 10);
    MJ_Image_MouseMove(*t, b);  // already risen: stays
    EXPECT_DOUBLE_EQ(t.Tile(b).Top, line - 10);
    EXPECT_DOUBLE_EQ(t.Tile(b).Left, t.state().custom[0].handX + (4 + 3) * t.Tile(b).Width);
  }
}

TEST(TileHover, NoTileRisesWhileWatchingOrBeforeTheStart) {
  for (bool watching : {true, false}) {
    TurnTable t;
    t.Hand13();
    if (watching)
      t.state().login.WatchMode = kTrue;
    else
      t.state().buttons.AnNiuPressed[2] = kFalse;
    const int16_t a = t.OwnImage(0);
    t.Tile(a).MousePointer = kCustomPointer;
    MJ_Image_MouseMove(*t, a);
    EXPECT_DOUBLE_EQ(t.Tile(a).Top, t.state().custom[0].handY);
    EXPECT_EQ(t.Tile(a).MousePointer, 0);
  }
}

// Pictures that are not own concealed tiles, or lie above the hand line, keep the default
// pointer and stay where they are.
TEST(TileHover, OtherPicturesKeepTheDefaultPointer) {
  TurnTable t;
  t.Hand13();
  t.Tile(130).Move(600, t.state().custom[0].handY);  // another seat's tile at the hand line
  t.Tile(130).MousePointer = kCustomPointer;
  MJ_Image_MouseMove(*t, 130);
  EXPECT_EQ(t.Tile(130).MousePointer, 0);
  EXPECT_DOUBLE_EQ(t.Tile(130).Top, t.state().custom[0].handY);
  const int16_t own = t.OwnImage(5);
  t.Tile(own).Top = 300;  // an own picture far above the hand line
  MJ_Image_MouseMove(*t, own);
  EXPECT_EQ(t.Tile(own).MousePointer, 0);
  EXPECT_DOUBLE_EQ(t.Tile(own).Top, 300);
}

TEST(TableClick, HidesTheWindowsAroundTheTableLoadingThoseNeverOpened) {
  TurnTable t;
  std::vector<std::string> loaded;
  std::vector<Form*> windows = {&t->windows.chat.Talk,    &t->windows.chat.huifu,
                                &t->windows.boards.Score, &t->windows.boards.Hero,
                                &t->windows.VosSet,       &t->windows.frmExit};
  for (Form* w : windows) {
    w->onLoad = [&loaded, w] { loaded.push_back(w->Name()); };
    w->Visible = true;
  }
  t->windows.boards.Score.loaded = true;  // opened before: not loaded again
  t->ui.Pic1.events.click();
  EXPECT_EQ(loaded, (std::vector<std::string>{"Talk", "huifu", "Hero", "VosSet", "frmExit"}));
  for (Form* w : windows) EXPECT_FALSE(w->Visible) << w->Name();
}

}  // namespace
}  // namespace varlemo
