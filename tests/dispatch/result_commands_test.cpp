#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dispatch/frame_delivery.h"
#include "play/end_of_hand_fixture.h"

namespace varlemo {
namespace {

using testing::Deliver;
using testing::EndOfHandFixture;
using testing::kSeatBit;
using testing::Lines;
using testing::ServerFrame;

// Every other seat holds 13 face-down tiles, so four reveal packets complete a hand.
struct RevealFixture : EndOfHandFixture {
  RevealFixture() {
    for (long pos = 0; pos <= 3; ++pos) {
      SeatHand& seat = state().custom[pos];
      seat.handStart = 4;
      seat.handCount = 13;
      for (long k = 0; k < 13; ++k)
        seat.mj[4 + k] = MjCard{TypHand, 0x11, static_cast<int16_t>(36 * pos + k)};
    }
    state().hand.WinnerPos = -1;
  }
  void Reveal(long pos, std::vector<int16_t> values, std::vector<uint8_t> wall = {}) {
    Deliver(client(), ServerFrame(CmdShowHand, kSeatBit[pos],
                                  {values[0], values[1], values[2], values[3]}, {{16, wall}}));
  }
  std::vector<int16_t> WallImages() {
    std::vector<int16_t> out;
    for (long k = 0; k <= 4; ++k) out.push_back(state().hand.WallRevealImages[k]);
    return out;
  }
};

TEST(ShowHandCommand, RevealsTheTilesOfTheSeatWithoutTheirKind) {
  RevealFixture f;
  f.Reveal(1, {0x0811, 0x0812, 0x21, -32768 | 0x45});
  EXPECT_EQ(f.state().hand.RevealedTiles(1, 0), 0x45);
  EXPECT_EQ(f.state().hand.RevealedTiles(1, 2), 0x12);
  EXPECT_EQ(f.state().hand.RevealedTiles(1, 3), 0x11);
  EXPECT_EQ(f.state().custom[1].handCount, 9);
}

// The first reveal of a hand names the wall tiles still to come: two at the tail, the rest at
// the head. Later reveals leave the lists alone.
TEST(ShowHandCommand, WallTilesOfTheFirstReveal) {
  struct Case {
    std::vector<uint8_t> wall;
    int16_t tail, head;
    uint8_t count;
    std::vector<int16_t> images;
  };
  const Case cases[] = {
      {{0x13, 0x27, 0, 0, 0}, 50, 60, 2, {50, 51, 0, 0, 0}},
      {{0x13, 0x27, 0x44, 0x58, 0}, 101, 60, 4, {101, 98, 60, 61, 0}},
      {{0x13, 0x27, 0x44, 0x58, 0x19}, 20, 143, 5, {20, 21, 143, 0, 1}},
      {{0x13, 0, 0, 0, 0}, 143, 60, 1, {143, 140, 0, 0, 0}},
      {{0x13, 0, 0, 0, 0}, 142, 60, 1, {142, 143, 0, 0, 0}},
      {{0x13, 0, 0, 0, 0}, 0, 60, 1, {0, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    RevealFixture f;
    HandState& h = f.state().hand;
    h.MJFIRST = c.tail;
    h.MJPOINT = c.head;
    f.Reveal(2, {0x11, 0x12, 0x13, 0x14}, c.wall);
    EXPECT_EQ(h.WallRevealCount, c.count);
    for (long k = 0; k <= 4; ++k) EXPECT_EQ(h.WallRevealTiles[k], c.wall[static_cast<size_t>(k)]);
    EXPECT_EQ(f.WallImages(), c.images);
    h.MJFIRST = 7;
    f.Reveal(3, {0x11, 0x12, 0x13, 0x14}, {0x31, 0x32, 0x33, 0x34, 0x35});
    EXPECT_EQ(h.WallRevealCount, c.count);
    EXPECT_EQ(h.WallRevealTiles[0], 0x13);
    EXPECT_EQ(f.WallImages(), c.images);
  }
}

// A first reveal naming no wall tile stores five zeros and the two tail images; the next one
// reads its bytes again.
TEST(ShowHandCommand, ARevealWithoutWallTilesLeavesTheListsOpen) {
  RevealFixture f;
  HandState& h = f.state().hand;
  h.MJFIRST = 10;
  h.MJPOINT = 70;
  f.Reveal(1, {1, 2, 3, 4}, {0, 0, 0, 0, 0});
  EXPECT_EQ(h.WallRevealCount, 0);
  EXPECT_EQ(f.WallImages(), (std::vector<int16_t>{10, 11, 0, 0, 0}));
  f.Reveal(1, {1, 2, 3, 4}, {0x22, 0x23, 0x24, 0, 0});
  EXPECT_EQ(h.WallRevealCount, 3);
  EXPECT_EQ(f.WallImages(), (std::vector<int16_t>{10, 11, 70, 0, 0}));
}

// Four packets of a seat complete its hand; the last seat's completes the reveal.
TEST(ShowHandCommand, TheLastPacketShowsTheHands) {
  RevealFixture f;
  for (long pos = 1; pos <= 3; ++pos)
    for (int packet = 0; packet < 4; ++packet) f.Reveal(pos, {0x29, 0x28, 0x27, 0x26});
  for (long pos = 1; pos <= 3; ++pos) {
    EXPECT_EQ(f.state().custom[pos].handCount, 0);
    EXPECT_EQ(f.state().custom[pos].mj[4].value, 0x26);  // sorted
    EXPECT_EQ(f.t.TileResource(static_cast<int>(36 * pos)), 201 + 36 * pos + 9 + 6 - 1);
    EXPECT_EQ(f.state().hand.TileWidth[pos], pos == 2 ? 36 : 45);
  }
}

// A seat's final tally: its stake, tax flag and money unit, and the tally's bytes from 16 on.
struct TallyFixture : EndOfHandFixture {
  void Tally(long pos, int16_t stake, int16_t tax, int16_t unit, std::vector<uint8_t> rows = {}) {
    Deliver(client(),
            ServerFrame(CmdHandResult, kSeatBit[pos], {0, stake, tax, unit}, {{16, rows}}));
  }
};

TEST(HandResultCommand, StoresTheTallyOfTheSeat) {
  TallyFixture f;
  std::vector<uint8_t> rows(49);
  for (size_t k = 0; k < rows.size(); ++k) rows[k] = static_cast<uint8_t>(200 + k);
  f.Tally(3, -5, 1, 257, rows);
  const incoming::HandResult& r = f.state().results.Tallies[3];
  EXPECT_EQ(r.stake, -5);
  EXPECT_TRUE(r.coins);
  EXPECT_EQ(r.fans.sevenPairs, 201);
  EXPECT_EQ(r.fans.robbedKong, 220);
  EXPECT_EQ(f.state().results.Tallies[2], incoming::HandResult{});
  EXPECT_EQ(f.state().results.TallyCount, 1);
  EXPECT_TRUE(f.List(0).empty());
}

// Every packet sets the tax flag; the fourth decides. After four the sheet is shown.
TEST(HandResultCommand, TheFourthPacketShowsTheSheetWithTheLastTaxFlag) {
  for (int16_t lastTax : {0, 1}) {
    TallyFixture f;
    f.Tally(0, 10, 0, 1);
    EXPECT_EQ(f.state().results.TaxApplied, -1);
    f.Tally(1, 10, 1, 1);
    EXPECT_EQ(f.state().results.TaxApplied, 0);
    f.Tally(2, 10, 0, 1);
    f.Tally(3, 10, lastTax, 1);
    EXPECT_EQ(f.state().results.TallyCount, 0);
    ASSERT_FALSE(f.List(0).empty());
    EXPECT_EQ(f.List(0).front(), "   房间条数:  10");
    EXPECT_EQ(f.List(0).size(), lastTax == 0 ? 14u : 13u);
    EXPECT_TRUE(f.client().windows.boards.Score.Visible);
  }
}

// The same seat twice among four packets: its rows are replaced, the seat that sent none
// keeps the rows of before, and the sheet comes after the fourth packet all the same. A
// fifth packet starts a new count.
TEST(HandResultCommand, ASeatSentTwice) {
  TallyFixture f;
  f.state().results.Tallies[3].stake = 7;
  f.Tally(0, 10, 0, 1);
  f.Tally(1, 10, 0, 1);
  f.Tally(1, 20, 0, 1);
  f.Tally(2, 10, 0, 1);
  EXPECT_EQ(f.List(1).front(), "   房间条数:  20");
  EXPECT_EQ(f.List(3).front(), "   房间条数:  7");
  f.Tally(0, 30, 0, 1);
  EXPECT_EQ(f.state().results.TallyCount, 1);
  EXPECT_EQ(f.List(0).front(), "   房间条数:  10");
}

// Settlements with their lines and the final tally of one hand book every player's coins
// and win or loss once.
TEST(EndOfHand, SettlementAndTallyBookCoinsOnce) {
  TallyFixture f;
  for (long i = 0; i <= 3; ++i) f.state().pinfo[i].coins = 1000;
  auto settle = [&](long pos, uint8_t score, int16_t won) {
    Deliver(f.client(),
            ServerFrame(CmdSettlement, kSeatBit[pos], {0, won, 0, 0}, {{16, {score}}, {24, {1}}}));
  };
  settle(0, 30, 1);
  settle(1, 10, 0);
  settle(2, 10, 0);
  settle(3, 10, 0);
  auto tally = [&](long pos, uint8_t score, uint8_t sign) {
    std::vector<uint8_t> rows(49);
    rows[1] = pos == 0;  // row 3: the winner's seven pairs
    rows[21] = score;    // row 23
    rows[29] = sign;     // row 31
    f.Tally(pos, 10, 0, 1, rows);
  };
  tally(0, 30, 1);
  tally(1, 10, 2);
  tally(2, 10, 2);
  tally(3, 10, 2);
  TableState& s = f.state();
  EXPECT_EQ(s.pinfo[0].coins, 1029);  // 29 after the tax, booked by the settlement
  EXPECT_EQ(s.pinfo[0].winCount, 1);
  EXPECT_EQ(s.pinfo[1].coins, 990);
  EXPECT_EQ(s.pinfo[1].loseCount, 1);
  EXPECT_EQ(f.client().ui.Cash(0).Caption, "1029金币");
  EXPECT_EQ(s.pinfo[0].points, 30);
  EXPECT_EQ(s.results.TotalScore[0], 30);
  EXPECT_EQ(f.List(4), Lines{"最终分：30金币"});
}

}  // namespace
}  // namespace varlemo
