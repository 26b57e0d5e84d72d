#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table_scale.h"
#include "play/watched_discard.h"
#include "watched_table.h"

namespace varlemo {
namespace {

using testing::EndsProgram;
using testing::PlayedSounds;
using testing::PlayTable;
using testing::SoundOnWithoutMusic;

// Each discard is taken from a fresh image in slot 16, as if the seat had drawn it.
struct DiscardTable : testing::WatchedTable {
  using WatchedTable::WatchedTable;
  void Discard(long v, int16_t tile, int16_t image) {
    Seat(v).handCount = 13;
    Seat(v).mj[16].ind = image;
    ShowDiscardWatched(*client, Bit(v), tile, -1);
  }
};
constexpr int16_t kFlipped = DiscardTable::kFlipped;

TEST(ShowDiscardWatched, TheDiscardLiesAtOnceInItsRiverAndTheSeatHoldsOneTileLess) {
  struct Case {
    long v;
    long face;             // 7 of characters in the discarder's view
    double width, height;  // river size
    bool front;            // frontmost under the flipped tile (the right river is restacked)
    TileSize standing;     // size the seat's tiles take afterwards
  };
  for (const Case c : {Case{0, 24, 36, 50, false, {48, 78}}, Case{1, 60, 48, 35, true, {35, 66}},
                       Case{2, 96, 30, 36, true, {37, 50}}, Case{3, 132, 48, 35, true, {35, 66}}}) {
    DiscardTable t;
    const SeatHand before = t.Seat(c.v);
    const double start = t.Now();
    ShowDiscardWatched(*t, t.Bit(c.v), 0x47, 77);
    const auto image = static_cast<int16_t>(20 * c.v + 16);
    const Control& tile = t.Tile(image);
    EXPECT_EQ(t.Face(image), c.face) << c.v;
    EXPECT_EQ(tile.Left, before.riverX) << c.v;
    EXPECT_EQ(tile.Top, before.riverY) << c.v;
    EXPECT_EQ(tile.Width, c.width) << c.v;
    EXPECT_EQ(tile.Height, c.height) << c.v;
    // The flipped wall tile stays on top; under it the discard lies first or last.
    const auto& order = t->ui.Pic1.Children();
    EXPECT_EQ(order.back(), &t.Tile(kFlipped)) << c.v;
    if (c.front) {
      EXPECT_EQ(order[order.size() - 2], &tile) << c.v;
    } else {
      EXPECT_EQ(order.front(), &tile) << c.v;
    }
    EXPECT_EQ(t.Seat(c.v).handCount, 12) << c.v;
    EXPECT_EQ(t.Seat(c.v).mj[16].ind, image) << c.v;
    EXPECT_EQ(t.Hand().LastDiscardTile, 0x47);
    EXPECT_EQ(t.Hand().LastDiscardImage, image);
    EXPECT_EQ(t.Hand().LastDiscardPos, c.v);
    EXPECT_EQ(t.Hand().LastDiscardX, before.riverX);
    EXPECT_EQ(t.Hand().LastDiscardY, before.riverY);
    EXPECT_EQ(t.Hand().TileWidth[c.v], c.standing.width) << c.v;
    EXPECT_EQ(t.Hand().TileHeight[c.v], c.standing.height) << c.v;
    EXPECT_EQ(t.Hand().RightDiscardCount, c.v == 3 ? 1 : 0);
    // Not restored yet: no preview, no pause.
    EXPECT_EQ(t.Now(), start);
  }
}

TEST(ShowDiscardWatched, OnARestoredTableTheDiscardIsFirstShownEnlargedInTheMiddle) {
  for (const float scale : {1.0f, testing::kReducedScale}) {
    DiscardTable t(scale);
    t.state().seating.TableRestored = -1;
    std::vector<double> seen;  // left, top, width, height while the window blocks
    t.platform.Loop().onSleep = [&](double seconds) {
      const Control& tile = t.Tile(56);
      seen = {seconds, tile.Left, tile.Top, tile.Width, tile.Height};
    };
    const double start = t.Now();
    ShowDiscardWatched(*t, t.Bit(2), 0x21, -1);
    const double w = 1.2 * StoredX(t.state(), 30), h = 1.2 * StoredY(t.state(), 36);
    const double tableW = scale < 1 ? 800 : 1024, tableH = scale < 1 ? 600 : 768;
    EXPECT_EQ(seen, (std::vector<double>{1, (tableW - w) / 2, (tableH - h) / 2, w, h})) << scale;
    EXPECT_DOUBLE_EQ(t.Now() - start, 1);
    EXPECT_EQ(t.Tile(56).Width, StoredX(t.state(), 30));
  }
}

TEST(ShowDiscardWatched, TheDiscarderSpeaksTheTile) {
  struct Case {
    int16_t tile;
    const char* voice;  // voice set 00, 10, male, 3; then suit digit and rank
  };
  for (const Case c : {Case{0x47, "v00101387.wav"}, Case{0x87, "v00101347.wav"},
                       Case{0x22, "v00101322.wav"}, Case{0x13, "v00101313.wav"}}) {
    DiscardTable t;
    SoundOnWithoutMusic(t);
    ShowDiscardWatched(*t, t.Bit(1), c.tile, -1);
    EXPECT_EQ(PlayedSounds(t), std::vector<std::string>{c.voice}) << c.voice;
  }
  DiscardTable quiet;
  quiet->sound.SoundOn = 0;
  ShowDiscardWatched(*quiet, quiet.Bit(1), 0x47, -1);
  EXPECT_TRUE(PlayedSounds(quiet).empty());
  EXPECT_EQ(quiet.Seat(1).handCount, 12);
  EXPECT_EQ(quiet.Face(36), 60);
}

// The ninth tile of every river starts the next row at the row start: the own rows rise by
// 32 pixels, the opposite rows fall by 22, the left columns move right by 43 and the right
// columns left by 43.
TEST(ShowDiscardWatched, TheNinthTileStartsTheNextRow) {
  struct Case {
    long v;
    double dx, dy;
  };
  for (const Case c : {Case{0, 0, -32}, Case{1, 43, 0}, Case{2, 0, 22}, Case{3, -43, 0}}) {
    DiscardTable t;
    const SeatHand start = t.Seat(c.v);
    for (int16_t n = 0; n < 9; ++n) t.Discard(c.v, 0x23, static_cast<int16_t>(100 + n));
    const Control& ninth = t.Tile(108);
    EXPECT_EQ(ninth.Left, start.riverStartX + c.dx) << c.v;
    EXPECT_EQ(ninth.Top, start.riverStartY + c.dy) << c.v;
  }
}

TEST(ShowDiscardWatched, TheRightRiverIsLayeredColumnByColumn) {
  DiscardTable t;
  auto last = [&](size_t n) {
    const std::vector<Control*>& order = t->ui.Pic1.Children();
    return std::vector<Control*>(order.end() - n, order.end());
  };
  for (int16_t n = 0; n < 9; ++n) t.Discard(3, 0x23, static_cast<int16_t>(100 + n));
  EXPECT_EQ(last(2), (std::vector<Control*>{&t.Tile(108), &t.Tile(kFlipped)}));
  for (int16_t n = 9; n < 17; ++n) t.Discard(3, 0x23, static_cast<int16_t>(100 + n));
  std::vector<Control*> expected;
  for (long k = 15; k >= 8; --k) expected.push_back(&t.Tile(100 + k));
  expected.push_back(&t.Tile(116));
  expected.push_back(&t.Tile(kFlipped));
  EXPECT_EQ(last(10), expected);
  EXPECT_EQ(t.Hand().RightDiscardCount, 17);
  EXPECT_EQ(t.Hand().RightDiscards[16], 116);
}

// A seat without tiles has no image to turn into the discard: the steps that need one are
// skipped (and logged), the rest runs.
TEST(ShowDiscardWatched, ASeatWithoutTilesSkipsWhatNeedsAnImage) {
  DiscardTable t;
  t.Seat(2).handCount = 0;
  t.Seat(2).handStart = 0;
  t.Hand().LastDiscardImage = -1;
  const SeatHand before = t.Seat(2);
  ShowDiscardWatched(*t, t.Bit(2), 0x23, -1);
  EXPECT_EQ(t.Seat(2).handCount, -1);
  EXPECT_EQ(t.Seat(2).riverX, before.riverX - 30);
  EXPECT_EQ(t.Hand().LastDiscardPos, 2);
  EXPECT_EQ(t.Hand().LastDiscardImage, -1);
  EXPECT_FALSE(t.LobbyRestored());
  EXPECT_FALSE(t.platform.logLines.empty());
}

}  // namespace
}  // namespace varlemo
