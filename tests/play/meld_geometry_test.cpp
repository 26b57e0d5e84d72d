#include <gtest/gtest.h>

#include "core/tile_sizes.h"
#include "play/meld_geometry.h"
#include "play_table.h"

namespace varlemo {
namespace {

using testing::PlayTable;

// A table with the lying meld sizes set, as a claim's result step finds it, and the slots of
// every seat naming images 20 v + slot.
struct MeldTable : PlayTable {
  explicit MeldTable(float scale = 1.0f) : PlayTable(scale) {
    SetTileSizes(state(), kMeldTiles);
    for (long v = 1; v <= 3; ++v)
      for (long slot = 0; slot <= 20; ++slot)
        Seat(v).mj[slot].ind = static_cast<int16_t>(20 * v + slot);
  }
  // Lays seat v's first meld, slots 2, 3 and 4.
  void LayFirstMeld(long v) {
    for (long slot = 2; slot <= 4; ++slot) PlaceMeldSlot(*client, v, slot);
  }
};

// Where a tile of seat v is expected.
struct SeatPlace {
  long v;
  double left, top;
};

TEST(MeldGeometry, MeldSlotsRunFromEachSeatsOrigin) {
  struct Case {
    long v, slot;
    double left, top;
  };
  const Case cases[] = {
      // First melds (slots 2, 3, 4) at scale 1.
      {1, 2, 153, 228},
      {1, 3, 148, 246},
      {1, 4, 143, 264},
      {2, 2, 774, 122},
      {2, 3, 740, 122},
      {2, 4, 706, 122},
      {3, 2, 922, 524},
      {3, 3, 917, 506},
      {3, 4, 912, 488},
      // The left seat's second meld.
      {1, 5, 138, 282},
      {1, 6, 133, 300},
      {1, 7, 128, 318},
  };
  for (const Case& c : cases) {
    MeldTable t;
    PlaceMeldSlot(*t, c.v, c.slot);
    const Control& tile = t.SlotImage(c.v, c.slot);
    EXPECT_DOUBLE_EQ(tile.Left, c.left) << c.v << " " << c.slot;
    EXPECT_DOUBLE_EQ(tile.Top, c.top) << c.v << " " << c.slot;
    EXPECT_EQ(tile.Width, c.v == 2 ? 34 : 45);
    EXPECT_EQ(tile.Height, c.v == 2 ? 40 : 35);
  }
}

TEST(MeldGeometry, SmallTableStepsAreScaled) {
  MeldTable t(0.78125f);
  EXPECT_EQ(t.Hand().TileWidth[1], 35);
  EXPECT_EQ(t.Hand().TileHeight[1], 27);
  EXPECT_EQ(t.Hand().TileWidth[2], 27);
  EXPECT_EQ(t.Hand().TileHeight[2], 31);
  const TilePlace second = MeldSlotPlace(t.state(), 1, 3);
  const TilePlace first = MeldSlotPlace(t.state(), 1, 2);
  EXPECT_DOUBLE_EQ(second.top - first.top, 13.71875);
  EXPECT_DOUBLE_EQ(first.left - second.left, 3.90625);
}

TEST(MeldGeometry, SideMeldsStackInSlotOrder) {
  MeldTable t;
  t.LayFirstMeld(1);
  t.LayFirstMeld(3);
  const auto& order = t->ui.Pic1.Children();
  EXPECT_EQ(order.back(), &t.SlotImage(1, 4)) << "the left seat's last slot frontmost";
  EXPECT_EQ(order.front(), &t.SlotImage(3, 4)) << "the right seat's last slot hindmost";
  EXPECT_GT(t.SlotImage(1, 3).ZIndex(), t.SlotImage(1, 2).ZIndex());
  EXPECT_LT(t.SlotImage(3, 3).ZIndex(), t.SlotImage(3, 2).ZIndex());
}

TEST(MeldGeometry, LastConcealedTileStandsApartAfterTheRow) {
  // After a first peng: handStart 7, handCount 11, so the moved tile is slot 17.
  for (SeatPlace c : {SeatPlace{1, 100 - 5, 200 + 29.25}, SeatPlace{2, 842 - 18.3 * 34, 122},
                      SeatPlace{3, 100 - 5, 200 - 29.25}}) {
    MeldTable t;
    t.Seat(c.v).handStart = 7;
    t.Seat(c.v).handCount = 11;
    t.SlotImage(c.v, 16).Move(100, 200);
    Control& moved = t.SlotImage(c.v, 17);
    moved.Move(0, 122, 35, 66);
    PlaceLastConcealedTile(*t, c.v);
    EXPECT_DOUBLE_EQ(moved.Left, c.left) << c.v;
    EXPECT_DOUBLE_EQ(moved.Top, c.top) << c.v;
    EXPECT_EQ(moved.Width, 35) << "the size stays";
    EXPECT_EQ(moved.Height, 66);
  }
}

TEST(MeldGeometry, KongsFourthTileLiesOverTheMiddleTile) {
  for (SeatPlace c : {SeatPlace{1, 148, 228}, SeatPlace{2, 740, 104}, SeatPlace{3, 917, 488}}) {
    MeldTable t;
    t.LayFirstMeld(c.v);
    t.Hand().LastDiscardImage = 130;
    Control& fourth = t.Tile(130);
    fourth.Move(500, 350, 48, 35);
    fourth.SendToBack();
    PlaceKongFourthTile(*t, c.v, 4);
    EXPECT_DOUBLE_EQ(fourth.Left, c.left) << c.v;
    EXPECT_DOUBLE_EQ(fourth.Top, c.top) << c.v;
    EXPECT_EQ(fourth.Width, c.v == 2 ? 34 : 45);
    EXPECT_EQ(fourth.Height, c.v == 2 ? 40 : 35);
    // The side seats' fourth tile comes to the front, the right one's too although its
    // meld tiles were sent to the back; the opposite one keeps its place in the order.
    if (c.v == 2) {
      EXPECT_EQ(fourth.ZIndex(), 0);
    } else {
      EXPECT_EQ(t->ui.Pic1.Children().back(), &fourth) << c.v;
    }
  }
}

TEST(MeldGeometry, AddedTileLiesOverThePengsMiddleTile) {
  for (SeatPlace c : {SeatPlace{1, 148, 229}, SeatPlace{2, 740, 104}, SeatPlace{3, 917, 489}}) {
    MeldTable t;
    t.LayFirstMeld(c.v);
    PlaceAddedPengTile(*t, c.v, 2, 131);
    EXPECT_DOUBLE_EQ(t.Tile(131).Left, c.left) << c.v;
    EXPECT_DOUBLE_EQ(t.Tile(131).Top, c.top) << c.v;
  }
}

TEST(MeldGeometry, OwnSeatHasNoPlaceHere) {
  MeldTable t;
  EXPECT_THROW(MeldSlotPlace(t.state(), 0, 2), ClientError);
  EXPECT_THROW(PlaceKongFourthTile(*t, 0, 4), ClientError);
}

}  // namespace
}  // namespace varlemo
