#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/tiles.h"
#include "play/end_of_hand_fixture.h"
#include "play/hand_reveal.h"

namespace varlemo {
namespace {

using testing::EndOfHandFixture;
using testing::kSeatBit;

constexpr int16_t kDiscardImage = 140;

// Each seat holds 13 face-down tiles in slots 4..16 on images 36 * pos + k; the own hand is
// known, the others' codes come with the reveal.
struct RevealFixture : EndOfHandFixture {
  RevealFixture() {
    TableState& s = state();
    for (long pos = 0; pos <= 3; ++pos) Seat(pos, 13);
    const int16_t own[13] = {0x12, 0x81, 0x45, 0x11, 0x29, 0x83, 0x83,
                             0x47, 0x15, 0x22, 0x23, 0x24, 0x88};
    for (long k = 0; k < 13; ++k) s.custom[0].mj[4 + k].value = own[k];
    s.custom[2].handX = 900;
    s.custom[2].handY = 40;
    s.hand.WinnerPos = -1;
    s.hand.LastDiscardImage = kDiscardImage;
    s.hand.LastDiscardTile = 0x83;
    client().ui.MJ_Image(kDiscardImage).Move(500, 350, 36, 50);
  }
  void Seat(long pos, int16_t count) {
    SeatHand& seat = state().custom[pos];
    seat.handStart = 4;
    seat.handCount = count;
    for (long k = 0; k < count; ++k) {
      const auto image = static_cast<int16_t>(36 * pos + k);
      seat.mj[4 + k] = MjCard{TypHand, 0, image};
      client().ui.MJ_Image(image).Move(100 + 20 * k + 200 * pos, 300 + 10 * pos, 30, 40);
    }
  }
  // Sends a seat's tiles four to a packet, value(3) first as the server packs them.
  void RevealAll(long pos, const std::vector<int16_t>& codes) {
    for (size_t i = 0; i < codes.size(); i += 4) {
      std::array<int16_t, 4> v{};
      for (size_t j = 0; j < 4 && i + j < codes.size(); ++j) v[3 - j] = codes[i + j];
      ShowAllHands(client(), kSeatBit[pos], v);
    }
  }
  int Face(long image) { return t.TileResource(static_cast<int>(image)) - 201; }
  std::vector<int16_t> Codes(long pos, long count) {
    std::vector<int16_t> out;
    for (long k = 4; k < 4 + count; ++k) out.push_back(state().custom[pos].mj[k].value);
    return out;
  }
};

const std::vector<int16_t> kLeftHand = {0x19, 0x11, 0x85, 0x21, 0x41, 0x81, 0x13,
                                        0x12, 0x42, 0x33, 0x16, 0x27, 0x88};
const std::vector<int16_t> kOppositeHand = {0x84, 0x84, 0x84, 0x22, 0x23, 0x24, 0x45,
                                            0x46, 0x47, 0x11, 0x11, 0x12, 0x12};
const std::vector<int16_t> kRightHand = {0x29, 0x28, 0x27, 0x26, 0x25, 0x24, 0x23,
                                         0x22, 0x21, 0x17, 0x17, 0x16, 0x16};

std::vector<int16_t> Sorted(std::vector<int16_t> codes) {
  std::stable_sort(codes.begin(), codes.end(),
                   [](int16_t a, int16_t b) { return TileSortsBefore(a, b); });
  return codes;
}

TEST(ShowAllHands, StoresFourTilesAPacketFromValueThreeDown) {
  RevealFixture f;
  TableState& s = f.state();
  ShowAllHands(f.client(), 8, {0x0811, 0x12, 0x13, 0x14});  // a flower kind in the high byte
  EXPECT_EQ(s.custom[1].handCount, 9);
  std::vector<int16_t> stored;
  for (long n = 0; n < 4; ++n) stored.push_back(s.hand.RevealedTiles(1, n));
  EXPECT_EQ(stored, (std::vector<int16_t>{0x14, 0x13, 0x12, 0x11}));
  EXPECT_EQ(f.Codes(1, 4), stored);
  ShowAllHands(f.client(), 8, {0x21, 0x22, 0x23, 0x24});
  ShowAllHands(f.client(), 8, {0x31, 0x32, 0x33, 0x34});
  ShowAllHands(f.client(), 8, {0x41, 0x42, 0x43, 0x44});  // only value(3) is still wanted
  EXPECT_EQ(s.custom[1].handCount, 0);
  EXPECT_EQ(s.hand.RevealedTiles(1, 12), 0x44);
  EXPECT_EQ(s.hand.RevealedTiles(1, 13), 0);
  // The other hands are not complete: nothing is shown yet.
  for (long k = 0; k < 13; ++k) EXPECT_EQ(f.t.TileResource(static_cast<int>(36 + k)), 0) << k;
}

TEST(ShowAllHands, AZeroCodeIsFilledAgainByTheNextPacket) {
  RevealFixture f;
  TableState& s = f.state();
  ShowAllHands(f.client(), 8, {0x11, 0, 0x13, 0x14});
  ShowAllHands(f.client(), 8, {0x25, 0x26, 0x27, 0x28});
  std::vector<int16_t> stored;
  for (long n = 0; n < 7; ++n) stored.push_back(s.hand.RevealedTiles(1, n));
  EXPECT_EQ(stored, (std::vector<int16_t>{0x14, 0x13, 0x28, 0x27, 0x26, 0x25, 0}));
  EXPECT_EQ(s.custom[1].handCount, 5);
}

TEST(ShowAllHands, TheOwnSeatOnlySetsTheTileSizes) {
  for (float scale : {1.0f, 0.78125f}) {
    RevealFixture f;
    TableState& s = f.state();
    s.ScaleX = s.ScaleY = scale;
    const TableState before = s;
    ShowAllHands(f.client(), 1, {0x11, 0x12, 0x13, 0x14});
    const std::array<int16_t, 4> widths = scale == 1.0f ? std::array<int16_t, 4>{48, 45, 36, 45}
                                                        : std::array<int16_t, 4>{38, 35, 28, 35};
    const std::array<int16_t, 4> heights = scale == 1.0f ? std::array<int16_t, 4>{60, 35, 39, 35}
                                                         : std::array<int16_t, 4>{47, 27, 30, 27};
    for (long v = 0; v <= 3; ++v) {
      EXPECT_EQ(s.hand.TileWidth[v], widths[static_cast<size_t>(v)]) << v;
      EXPECT_EQ(s.hand.TileHeight[v], heights[static_cast<size_t>(v)]) << v;
    }
    EXPECT_EQ(s.custom, before.custom);
    EXPECT_EQ(s.hand.RevealedTiles(1, 0), 0);
  }
}

// The last packet turns every hand face up: the own hand in place in the own lying view, the
// others sorted in their seats' views and lying sizes.
TEST(ShowAllHands, TheCompleteRevealShowsEveryHand) {
  for (int16_t winner : {-1, 0}) {
    SCOPED_TRACE(winner);
    RevealFixture f;
    TableState& s = f.state();
    s.hand.WinnerPos = winner;
    f.RevealAll(1, kLeftHand);
    f.RevealAll(2, kOppositeHand);
    EXPECT_EQ(f.t.TileResource(4), 0);
    f.RevealAll(3, kRightHand);

    const SeatHand& own = s.custom[0];
    for (long k = 4; k <= 16; ++k) {
      const Control& tile = f.client().ui.MJ_Image(own.mj[k].ind);
      EXPECT_EQ(f.Face(own.mj[k].ind), TileFaceOf(own.mj[k].value, 0)) << k;
      EXPECT_EQ(tile.Width, 30);  // the own tiles keep their size in play mode
    }
    const std::vector<int16_t>* hands[4] = {nullptr, &kLeftHand, &kOppositeHand, &kRightHand};
    for (long pos = 1; pos <= 3; ++pos) {
      EXPECT_EQ(f.Codes(pos, 13), Sorted(*hands[pos])) << pos;
      for (long k = 4; k <= 16; ++k) {
        const MjCard& slot = s.custom[pos].mj[k];
        const Control& tile = f.client().ui.MJ_Image(slot.ind);
        EXPECT_EQ(f.Face(slot.ind), TileFaceOf(slot.value, static_cast<int>(pos)));
        EXPECT_EQ(tile.Width, s.hand.TileWidth[pos]);
        EXPECT_EQ(tile.Height, s.hand.TileHeight[pos]);
        EXPECT_EQ(tile.Left, 100 + 20 * (k - 4) + 200 * pos);  // in place
      }
    }
    // No discard is laid beside a hand.
    EXPECT_EQ(f.t.TileResource(kDiscardImage), 0);
    EXPECT_EQ(f.client().ui.MJ_Image(kDiscardImage).Left, 500);
  }
}

// A self-drawn winner shows 14 tiles: the 14th keeps its place at the end, face up, and only
// the first 13 are sorted.
TEST(ShowAllHands, ASelfDrawnWinnerKeepsTheDrawnTileLast) {
  RevealFixture f;
  TableState& s = f.state();
  f.Seat(1, 14);
  s.hand.WinnerPos = 1;
  std::vector<int16_t> left = kLeftHand;
  left.push_back(0x45);
  f.RevealAll(2, kOppositeHand);
  f.RevealAll(3, kRightHand);
  f.RevealAll(1, left);
  std::vector<int16_t> expected = Sorted(kLeftHand);
  expected.push_back(0x45);
  EXPECT_EQ(f.Codes(1, 14), expected);
  const MjCard& drawn = s.custom[1].mj[17];
  EXPECT_EQ(f.Face(drawn.ind), TileFaceOf(0x45, 1));
  EXPECT_EQ(f.client().ui.MJ_Image(drawn.ind).Width, 45);
  EXPECT_EQ(f.t.TileResource(kDiscardImage), 0);
}

// A winner on a discard shows 13 tiles, all sorted, and the discard face up beside them.
TEST(ShowAllHands, TheWinningDiscardLiesBesideTheWinnersHand) {
  struct Case {
    int16_t winner;
    double left, top, width, height;
  };
  // L, T: the place of the winner's last revealed tile (slot 16, k = 12). The left seat's
  // discard comes to the front, the right seat's goes to the back, the opposite's stays.
  const Case cases[] = {
      {1, 100 + 20 * 12 + 200 - 5, 310 + 35 - 13, 45, 35},
      {2, 900 - (4 + 13) * 36 - 5, 40, 36, 39},
      {3, 100 + 20 * 12 + 600 - 5, 330 - 35 + 13, 45, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    RevealFixture f;
    TableState& s = f.state();
    s.hand.WinnerPos = c.winner;
    Control& discard = f.client().ui.MJ_Image(kDiscardImage);
    const int zBefore = discard.ZIndex();
    f.RevealAll(1, kLeftHand);
    f.RevealAll(2, kOppositeHand);
    f.RevealAll(3, kRightHand);
    EXPECT_EQ(f.Face(kDiscardImage), TileFaceOf(0x83, c.winner));
    EXPECT_TRUE(discard.Visible);
    EXPECT_DOUBLE_EQ(discard.Left, c.left);
    EXPECT_DOUBLE_EQ(discard.Top, c.top);
    EXPECT_EQ(discard.Width, c.width);
    EXPECT_EQ(discard.Height, c.height);
    const int top = static_cast<int>(discard.Container()->Children().size()) - 1;
    const int expectedZ = c.winner == 1 ? top : c.winner == 2 ? zBefore : 0;
    EXPECT_EQ(discard.ZIndex(), expectedZ);
    EXPECT_EQ(f.Codes(c.winner, 13), Sorted(c.winner == 1   ? kLeftHand
                                            : c.winner == 2 ? kOppositeHand
                                                            : kRightHand));
  }
}

TEST(ShowAllHands, AWatcherSeesTheOwnHandSortedInTheLyingSize) {
  RevealFixture f;
  TableState& s = f.state();
  s.login.WatchMode = -1;
  std::vector<int16_t> own = f.Codes(0, 13);
  f.RevealAll(1, kLeftHand);
  f.RevealAll(2, kOppositeHand);
  f.RevealAll(3, kRightHand);
  EXPECT_EQ(f.Codes(0, 13), Sorted(own));
  for (long k = 4; k <= 16; ++k) {
    const MjCard& slot = s.custom[0].mj[k];
    EXPECT_EQ(f.Face(slot.ind), TileFaceOf(slot.value, 4));
    EXPECT_EQ(f.client().ui.MJ_Image(slot.ind).Width, 48);
    EXPECT_EQ(f.client().ui.MJ_Image(slot.ind).Height, 60);
  }
}

}  // namespace
}  // namespace varlemo
