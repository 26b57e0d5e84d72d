/*
 * Checks ResetTable, which places the wall, the seat origins, the flower slots and the side-bet
 * pictures, at full scale and at kReducedScale. Wall images form four sides of 36, each in twelve
 * columns of three; the tests check edge images, whole-pixel column steps and stacking order.
 * Later tests check what the reset hides or keeps. They also compare a LayoutSnapshot of every
 * Pic1 child and seat taken after a first reset with one taken after a disturbed hand, so a later
 * reset must reproduce the first exactly.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "laid_out_table.h"

namespace varlemo {
namespace {

using testing::kReducedScale;
using testing::LaidOutTable;

struct Rect {
  double left, top, width, height;
};

TEST(TableReset, WallEdgeImagesAtBothScales) {
  struct Case {
    long image;
    Rect full, reduced;
  };
  // Sides hold images 0-35, 36-71, 72-107 and 108-143. Reduced tile sizes are whole pixels, e.g.
  // 36 x 0.78125 = 28.125 becomes 28 and 48 x 0.78125 = 37.5 becomes 38. Columns step by these
  // sizes: image 35 is in column 11, so 546.09375 - 11 x 28 = 238.09375.
  const Case cases[] = {
      {0, {699, 476, 36, 50}, {546.09375, 371.875, 28, 39}},
      {35, {303, 520, 36, 50}, {238.09375, 406.25, 28, 39}},
      {36, {178, 425, 48, 35}, {139.0625, 332.03125, 38, 27}},
      {71, {222, 300, 48, 35}, {173.4375, 234.375, 38, 27}},
      {72, {342, 192, 30, 36}, {267.1875, 150, 23, 28}},
      {107, {672, 224, 30, 36}, {520.1875, 175, 23, 28}},
      {108, {765, 244, 48, 35}, {597.65625, 190.625, 38, 27}},
      {143, {809, 449, 48, 35}, {632.03125, 350.78125, 38, 27}},
  };
  LaidOutTable full;
  LaidOutTable reduced(kReducedScale);
  ResetTable(*full);
  ResetTable(*reduced);
  for (const Case& c : cases)
    for (auto [t, r] : {std::pair{&full, c.full}, std::pair{&reduced, c.reduced}}) {
      const Control& tile = t->Tile(c.image);
      const std::string what =
          "image " + std::to_string(c.image) + " at " + std::to_string(t->state().ScaleX);
      EXPECT_DOUBLE_EQ(tile.Left, r.left) << what;
      EXPECT_DOUBLE_EQ(tile.Top, r.top) << what;
      EXPECT_DOUBLE_EQ(tile.Width, r.width) << what;
      EXPECT_DOUBLE_EQ(tile.Height, r.height) << what;
    }
  // The bottom and top columns step by the whole-pixel tile width, not the scaled design.
  EXPECT_DOUBLE_EQ(reduced.Tile(0).Left - reduced.Tile(3).Left, 28);
  EXPECT_DOUBLE_EQ(reduced.Tile(75).Left - reduced.Tile(72).Left, 23);
}

TEST(TableReset, WallStackingOrder) {
  LaidOutTable t;
  ResetTable(*t);
  auto z = [&](long image) { return t.Tile(image).ZIndex(); };
  for (long i = 0; i <= 143; ++i) {
    // Image 36, the first image of the left side, lies above every other wall image.
    if (i != 36) {
      EXPECT_GT(z(36), z(i)) << i;
    }
  }
  EXPECT_LT(z(38), z(37));
  for (long side = 0; side <= 3; ++side)
    for (long c = 0; c <= 11; ++c) {
      // head is the first image of column c on a side; within every column the first image is in
      // front and the third is behind.
      const long head = 36 * side + 3 * c;
      EXPECT_GT(z(head), z(head + 1)) << head;
      EXPECT_GT(z(head + 1), z(head + 2)) << head;
      if (c == 0) continue;
      // Left: the column laid earlier lies in front; elsewhere the later one does.
      if (side == 1) {
        // On the left side the last image of the previous column, head - 1, lies in front of this
        // column's head.
        EXPECT_GT(z(head - 1), z(head)) << head;
      } else {
        EXPECT_GT(z(head), z(head - 3)) << head;
      }
    }
  for (long other : {0L, 35L, 72L, 107L, 108L, 143L}) EXPECT_GT(z(71), z(other)) << other;
}

TEST(TableReset, SeatOriginsRoundHalfToEven) {
  struct Case {
    float scale;
    int16_t origins[4][4];  // handX, handY, riverX, riverY
  };
  const Case cases[] = {
      {1.0f,
       {{19, 564, 358, 438}, {163, 192, 287, 238}, {842, 122, 635, 238}, {942, 560, 758, 438}}},
      {kReducedScale,
       {{15, 441, 280, 342}, {127, 150, 224, 186}, {658, 95, 496, 186}, {736, 438, 592, 342}}},
  };
  for (const Case& c : cases) {
    LaidOutTable t(c.scale);
    // A river cursor is moved first, so the reset must rewrite all four origins rather than keep
    // old values.
    t.state().custom[2].riverX = 1;  // a river cursor moved during the last hand
    ResetTable(*t);
    // At the reduced scale origins are rounded to whole units, e.g. 560 x 0.78125 = 437.5 becomes
    // 438 and 564 x 0.78125 = 440.625 becomes 441.
    for (long pos = 0; pos <= 3; ++pos) {
      const SeatHand& seat = t.state().custom[pos];
      const std::tuple got{seat.handX, seat.handY, seat.riverX, seat.riverY};
      const auto& want = c.origins[pos];
      EXPECT_EQ(got, std::tuple(want[0], want[1], want[2], want[3])) << c.scale << " " << pos;
      EXPECT_EQ(seat.riverStartX, seat.riverX);
      EXPECT_EQ(seat.riverStartY, seat.riverY);
    }
  }
}

TEST(TableReset, FlowerSlotsHangInColumnsOfFour) {
  struct Case {
    long slot;
    Rect full;
  };
  // Slots 8 and 11 share a column, three steps of 18 apart; slots 19 and 23 hold the same place in
  // neighbouring columns, one width of 34 apart.
  const Case cases[] = {{0, {47, 497, 45, 60}},   {7, {2, 563, 45, 60}},
                        {8, {166, 133, 45, 35}},  {11, {166, 187, 45, 35}},
                        {19, {849, 122, 34, 40}}, {23, {815, 122, 34, 40}},
                        {31, {944, 599, 45, 35}}};
  LaidOutTable full;
  LaidOutTable reduced(kReducedScale);
  // All slots are shown first, so the check below can see that the reset hides them.
  for (long i = 0; i <= 31; ++i) full->ui.imgHua(i).Visible = true;
  ResetTable(*full);
  ResetTable(*reduced);
  for (const Case& c : cases) {
    const Control& slot = full->ui.imgHua(c.slot);
    EXPECT_DOUBLE_EQ(slot.Left, c.full.left) << c.slot;
    EXPECT_DOUBLE_EQ(slot.Top, c.full.top) << c.slot;
    EXPECT_DOUBLE_EQ(slot.Width, c.full.width) << c.slot;
    EXPECT_DOUBLE_EQ(slot.Height, c.full.height) << c.slot;
    EXPECT_FALSE(slot.Visible) << c.slot;
    // Reduced tops are the exact unrounded product, unlike the whole-pixel wall tiles.
    EXPECT_DOUBLE_EQ(reduced->ui.imgHua(c.slot).Top, c.full.top * kReducedScale) << c.slot;
  }
}

TEST(TableReset, SideBetPicturesKeepTheirVisibilityAndOldPictureWhenMissing) {
  LaidOutTable t;
  TableControls& ui = t->ui;
  // Image3 is shown before the reset and must still be shown after it, while the others stay
  // hidden.
  ui.Image3.Visible = true;
  ResetTable(*t);
  const Control* bets[4] = {&ui.Image1, &ui.Image2, &ui.Image3, &ui.Image4};
  const double left[4] = {379, 379, 579, 479};
  const int pictures[4] = {451, 450, 452, 459};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(bets[i]->Left, left[i]) << i;
    EXPECT_DOUBLE_EQ(bets[i]->Top, 400) << i;
    EXPECT_DOUBLE_EQ(bets[i]->Width, 66) << i;
    EXPECT_DOUBLE_EQ(bets[i]->Height, 38) << i;
    EXPECT_EQ(bets[i]->picture.resourceId, pictures[i]) << i;
    EXPECT_EQ(bets[i]->Visible, i == 2) << i;
  }

  t.store->Add("GIF", 450, {});  // the resource can no longer be written
  // Image2 is moved, so the second reset must still restore its place while the failed load keeps
  // resource 450.
  ui.Image2.Left = 5;
  ResetTable(*t);
  EXPECT_DOUBLE_EQ(ui.Image2.Left, 379);
  EXPECT_EQ(ui.Image2.picture.resourceId, 450);  // the old picture stays
  EXPECT_EQ(ui.Image4.picture.resourceId, 459);
}

TEST(TableReset, HidesHandMarkersAndLeavesTheWallPointers) {
  LaidOutTable t;
  TableControls& ui = t->ui;
  for (Control* c : {&ui.Time_Img, &ui.Number, &ui.ZhiNan, &ui.Host, &ui.Zhuang, &ui.Words,
                     &ui.Speak(1), &ui.MJ_Image(9)})
    c->Visible = true;
  t->windows.chat.Talk.Visible = true;
  // imgCircle gets a picture first, so the check can see the reset clear it.
  LoadResPicture(*t.store, ui.imgCircle, 345);
  t.state().hand.MJPOINT = 57;
  t.state().hand.MJFIRST = 54;
  ResetTable(*t);
  for (Control* c : {&ui.Time_Img, &ui.Number, &ui.ZhiNan, &ui.Host, &ui.Zhuang, &ui.Words,
                     &ui.Speak(1), &ui.MJ_Image(9)})
    EXPECT_FALSE(c->Visible) << c->Name() << c->Index();
  EXPECT_FALSE(t->windows.chat.Talk.Visible);
  EXPECT_TRUE(ui.imgCircle.picture.Empty());
  EXPECT_EQ(t.state().hand.MJPOINT, 57);
  EXPECT_EQ(t.state().hand.MJFIRST, 54);
}

// Everything the table reset decides: places, sizes, visibility, pictures and stacking.
struct LayoutSnapshot {
  // One row per Pic1 child, in child order: name, index, place, size, visibility and resource id.
  // A change in stacking order therefore also changes the snapshot.
  std::vector<std::tuple<std::string, int, double, double, double, double, bool, int>> controls;
  std::vector<SeatHand> seats;
  // Defaulted equality compares every row and all four SeatHand values, so SeatHand must support
  // == as well.
  bool operator==(const LayoutSnapshot&) const = default;
};

LayoutSnapshot Snapshot(LaidOutTable& t) {
  LayoutSnapshot snap;
  for (const Control* c : t->ui.Pic1.Children())
    snap.controls.emplace_back(c->Name(), c->Index(), c->Left, c->Top, c->Width, c->Height,
                               c->Visible, c->picture.resourceId);
  for (long pos = 0; pos <= 3; ++pos) snap.seats.push_back(t.state().custom[pos]);
  return snap;
}

TEST(TableReset, RunningItAgainAfterAHandGivesTheSameLayout) {
  LaidOutTable t;
  ResetTable(*t);
  const LayoutSnapshot fresh = Snapshot(t);
  ResetTable(*t);
  EXPECT_TRUE(Snapshot(t) == fresh);

  // A hand moves tiles around, restacks them and shrinks the tile sizes.
  for (long i : {5L, 40L, 77L, 130L}) {
    t.Tile(i).Move(1, 2, 3, 4);
    t.Tile(i).Visible = true;
    t.Tile(i).BringToFront();
  }
  t.Tile(36).SendToBack();
  t->ui.imgHua(12).Top = 0;
  // The reset must undo every change above, including the shrunk TileWidth[2], for the snapshot to
  // match.
  t.state().hand.TileWidth[2] = 10;
  ResetTable(*t);
  EXPECT_TRUE(Snapshot(t) == fresh);
}

}  // namespace
}  // namespace varlemo
