#include <gtest/gtest.h>

#include <vector>

#include "play/face_down_rivers.h"
#include "play/tile_place.h"
#include "play_table.h"

namespace varlemo {
namespace {

using testing::EndsProgram;
using testing::PlayTable;

constexpr long kLyingBacks[4] = {8, 44, 80, 116};

struct RiverTable : PlayTable {
  RiverTable(std::initializer_list<int16_t> counts, int16_t head, int16_t taken,
             int16_t headMax = 143) {
    long p = 0;
    for (int16_t n : counts) state().seating.RestoreCounts[p++] = n;
    Hand().MJPOINT = head;
    state().seating.RestoreWallIndex = taken;
    state().seating.RestoreHeadMax = headMax;
    for (long v = 0; v <= 3; ++v)
      start[v] = {static_cast<double>(Seat(v).riverX), static_cast<double>(Seat(v).riverY)};
  }
  TilePlace start[4];
};

TEST(FaceDownRivers, NoRiverTilesSetOnlyTheSizesAndTheLastDiscardsSeat) {
  RiverTable t({0, 0, 0, 0}, 10, 7);
  t.Hand().LastDiscardPos = 3;
  const TableState before = t.state();
  LayFaceDownTiles(*t);
  EXPECT_EQ(t.Hand().LastDiscardPos, 0);
  EXPECT_EQ(t.Hand().TileWidth.Raw(), (std::array<int16_t, 4>{36, 48, 30, 48}));
  EXPECT_EQ(t.Hand().TileHeight.Raw(), (std::array<int16_t, 4>{50, 35, 36, 35}));
  EXPECT_EQ(t.Hand().LastDiscardImage, -1);
  EXPECT_EQ(t.state().seating.RestoreWallIndex, 7);
  EXPECT_EQ(t.state().custom.Raw(), before.custom.Raw());
  for (long i = 0; i < 144; ++i) EXPECT_FALSE(t.Tile(i).Visible) << i;
}

// One tile a river, in the order own, left, opposite, right, from the wall positions after
// those taken, round the end of the wall: 140 + 5 is image 1.
TEST(FaceDownRivers, EachRiverTakesTheNextWallPositionsInSeatOrder) {
  RiverTable t({1, 1, 1, 1}, 140, 5);
  LayFaceDownTiles(*t);
  const TileSize sizes[4] = {{36, 50}, {48, 35}, {30, 36}, {48, 35}};
  for (long v = 0; v <= 3; ++v) {
    const Control& tile = t.Tile(1 + v);
    EXPECT_TRUE(tile.Visible);
    EXPECT_EQ(t.Face(1 + v), kLyingBacks[v]) << v;
    EXPECT_EQ(tile.Left, t.start[v].left) << v;
    EXPECT_EQ(tile.Top, t.start[v].top) << v;
    EXPECT_EQ(tile.Width, sizes[v].width);
    EXPECT_EQ(tile.Height, sizes[v].height);
  }
  // The own river tile lies under everything, the left and opposite ones over it; the right
  // river's first row is layered over everything, its oldest tile on top.
  const auto& order = t->ui.Pic1.Children();
  EXPECT_EQ(order[0], &t.Tile(1));
  EXPECT_EQ(std::vector<Control*>(order.end() - 3, order.end()),
            (std::vector<Control*>{&t.Tile(2), &t.Tile(3), &t.Tile(4)}));
  // The cursors moved on; the right river's tile is the last discard.
  EXPECT_EQ(t.Seat(0).riverX, t.start[0].left + 36);
  EXPECT_EQ(t.Seat(1).riverY, t.start[1].top + 18);
  EXPECT_EQ(t.Seat(1).riverX, t.start[1].left - 5);
  EXPECT_EQ(t.Seat(2).riverX, t.start[2].left - 30);
  EXPECT_EQ(t.Seat(3).riverY, t.start[3].top - 18);
  EXPECT_EQ(t.Hand().LastDiscardImage, 4);
  EXPECT_EQ(t.Hand().LastDiscardX, t.start[3].left);
  EXPECT_EQ(t.Hand().LastDiscardY, t.start[3].top);
  EXPECT_EQ(t.Hand().LastDiscardPos, 3);
  EXPECT_EQ(t.Hand().RightDiscardCount, 1);
  EXPECT_EQ(t.Hand().RightDiscards[0], 4);
  EXPECT_EQ(t.state().seating.RestoreWallIndex, 9);
}

// With 50 positions taken and a head figure of 52: the own river gets 50 and 51, the left
// river 52, and nothing more is laid.
TEST(FaceDownRivers, TheHeadFigureStopsTheLayingForGood) {
  RiverTable t({2, 2, 3, 0}, 20, 50, 52);
  LayFaceDownTiles(*t);
  EXPECT_EQ(t.Tile(70).Left, t.start[0].left);
  EXPECT_EQ(t.Tile(71).Left, t.start[0].left + 36);
  EXPECT_EQ(t.Tile(72).Top, t.start[1].top);
  EXPECT_EQ(t.Face(72), kLyingBacks[1]);
  EXPECT_FALSE(t.Tile(73).Visible);
  EXPECT_EQ(t.Seat(2).riverX, t.start[2].left);
  EXPECT_EQ(t.state().seating.RestoreWallIndex, 53);
  EXPECT_EQ(t.Hand().LastDiscardImage, 72);
  EXPECT_EQ(t.Hand().LastDiscardPos, 1);
}

// Rows of eight: the ninth tile starts the second row and the seventeenth the third; the own
// rows rise by 32 pixels, the opposite ones fall by 22, the left columns move 43 right and
// the right ones 43 left.
TEST(FaceDownRivers, RiversGrowInRowsOfEight) {
  for (long v = 0; v <= 3; ++v) {
    RiverTable t({0, 0, 0, 0}, 0, 0);
    t.state().seating.RestoreCounts[v] = 17;
    LayFaceDownTiles(*t);
    const TilePlace s = t.start[v];
    const TilePlace ninth[4] = {
        {s.left, s.top - 32}, {s.left + 43, s.top}, {s.left, s.top + 22}, {s.left - 43, s.top}};
    const TilePlace seventeenth[4] = {
        {s.left, s.top - 64}, {s.left + 86, s.top}, {s.left, s.top + 44}, {s.left - 86, s.top}};
    EXPECT_EQ((TilePlace{t.Tile(8).Left, t.Tile(8).Top}), ninth[v]) << v;
    EXPECT_EQ((TilePlace{t.Tile(16).Left, t.Tile(16).Top}), seventeenth[v]) << v;
  }
}

// The right river is layered as it grows: its ninth tile comes over the first row, the
// seventeenth goes over the second row, which comes over the first; a 25th tile is laid and
// counted but not listed, and stays under everything.
TEST(FaceDownRivers, TheRightRiverIsLayeredAsItGrows) {
  auto lastChildren = [](PlayTable& t, size_t n) {
    const auto& c = t->ui.Pic1.Children();
    return std::vector<Control*>(c.end() - static_cast<long>(n), c.end());
  };
  {
    RiverTable t({0, 0, 0, 9}, 0, 0);
    LayFaceDownTiles(*t);
    EXPECT_EQ(lastChildren(t, 1), std::vector<Control*>{&t.Tile(8)});
  }
  {
    RiverTable t({0, 0, 0, 17}, 0, 0);
    LayFaceDownTiles(*t);
    std::vector<Control*> expected;
    for (long e = 15; e >= 8; --e) expected.push_back(&t.Tile(e));
    expected.push_back(&t.Tile(16));
    EXPECT_EQ(lastChildren(t, 9), expected);
  }
  {
    RiverTable t({0, 0, 0, 25}, 0, 0);
    LayFaceDownTiles(*t);
    EXPECT_EQ(t.Hand().RightDiscardCount, 25);
    for (long e = 0; e < 24; ++e) EXPECT_EQ(t.Hand().RightDiscards[e], e);
    EXPECT_TRUE(t.Tile(24).Visible);
    EXPECT_EQ(t.Tile(24).Left, t.start[3].left - 3 * 43);
    EXPECT_EQ(t->ui.Pic1.Children().front(), &t.Tile(24));
    EXPECT_EQ(t.Hand().LastDiscardImage, 24);
  }
}

TEST(FaceDownRivers, AFailureBringsTheLobbyBackAndEnds) {
  RiverTable t({1, 0, 0, 0}, -10, 0);
  EXPECT_TRUE(EndsProgram([&] { LayFaceDownTiles(*t); }));
  EXPECT_TRUE(t.LobbyRestored());
}

}  // namespace
}  // namespace varlemo
