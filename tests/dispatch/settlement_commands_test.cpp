/*
 * Feeds settlement frames for one seat at a time into a client at the end of a hand and checks
 * what each one changes: the stored score, the 3% tax on a winner, the coins, the win and loss
 * counts, the score board's lists and colours, and the hand-number board. The fixture first puts
 * every seat at 1000 coins and a running total of 50, with the game and the hand marked as
 * running. The first three settlements only book their seat. The fourth closes the hand: it shows
 * the board, starts the ready countdown and writes the history. Watch mode, boss mode, a cleared
 * lines flag, a drawn hand and scores that are too large are tested as separate cases.
 */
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

// The separator rows in a seat's detail list.
const std::string kDash24(24, '-');

// Little-endian two's complement, eight bytes: -1 gives eight 0xFF bytes, and 100 gives 0x64
// followed by seven zeros.
std::vector<uint8_t> ScoreBytes(int64_t score) {
  std::vector<uint8_t> bytes;
  for (int k = 0; k < 8; ++k)
    bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(score) >> (8 * k)));
  return bytes;
}

// Each seat starts at 1000 coins and a total of 50, so every expected caption below is these
// numbers plus the hand's final score.
struct SettlementFixture : EndOfHandFixture {
  SettlementFixture() {
    for (long i = 0; i <= 3; ++i) {
      state().pinfo[i].coins = 1000;
      state().results.TotalScore[i] = 50;
    }
    state().login.GameRunning = -1;
    state().hand.HandInProgress = -1;
  }
  // One settlement: the score as the server packs it, won = value(1), the two bet bytes.
  void Settle(long pos, std::vector<uint8_t> score, int16_t won, uint8_t linesFlag = 1,
              uint8_t secondBet = 0) {
    // The target is the seat bit of the relative position, value(1) carries the win flag, the
    // score sits at offset 16, and the lines flag and second bet are at offsets 24 and 25.
    Deliver(client(), ServerFrame(CmdSettlement, kSeatBit[pos], {0, won, 0, 0},
                                  {{16, score}, {24, {linesFlag, secondBet}}}));
  }
  void Settle(long pos, int64_t score, int16_t won, uint8_t linesFlag = 1, uint8_t secondBet = 0) {
    Settle(pos, ScoreBytes(score), won, linesFlag, secondBet);
  }
  // The hand-score column of the history board for one relative position.
  Lines Grade(long pos) { return client().windows.boards.Hero.Grade(pos).items; }
};

// The score in bytes 16..23, negated for a loser; a winner's final score after the 3% tax.
TEST(SettlementCommand, ScoresAndTaxedScores) {
  struct Case {
    std::vector<uint8_t> bytes;
    int16_t won;
    int32_t score, final;
  };
  // A winner is taxed 3% and rounded to the nearest whole: 30 gives 29.1, kept as 29; 10 gives
  // 9.7, kept as 10; INT32_MAX gives 2083059137.59, kept as 2083059138. A loser's value is negated
  // and not taxed, so -40000 with won 0 is stored as 40000.
  const Case cases[] = {
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1, -1, -1},
      {{0x05, 0, 0, 0, 0, 0, 0, 0}, 0, -5, -5},
      {ScoreBytes(100), 1, 100, 97},
      {ScoreBytes(30), 1, 30, 29},
      {ScoreBytes(10), 1, 10, 10},
      {ScoreBytes(200), 1, 200, 194},
      {ScoreBytes(40000), 1, 40000, 38800},
      {ScoreBytes(-40000), 0, 40000, 40000},
      {ScoreBytes(INT32_MAX), 1, INT32_MAX, 2083059138},
      {ScoreBytes(INT32_MIN), 1, INT32_MIN, -2083059139},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    SettlementFixture f;
    f.Settle(2, c.bytes, c.won);
    EXPECT_EQ(f.state().custom[2].score, c.score);
    EXPECT_EQ(f.List(6), Lines{"最终分：" + std::to_string(c.final) + "金币"});
    EXPECT_EQ(f.List(2).end()[-3], "总  分：" + std::to_string(c.score) + "金币");
    // Coins are 1000 plus the final score, but never below zero.
    EXPECT_EQ(f.state().pinfo[2].coins, std::max(0, 1000 + c.final));
  }
}

// A score the seat record cannot hold is bad data: the handler fails before it changes
// anything, and the dispatcher's trap (restore the lobby, end) takes over.
TEST(SettlementCommand, AScoreBeyondThirtyTwoBitsIsRefused) {
  struct Case {
    std::vector<uint8_t> bytes;
    int16_t won;
  };
  const Case cases[] = {
      {ScoreBytes(int64_t{INT32_MAX} + 1), 1},
      {ScoreBytes(int64_t{INT32_MIN} - 1), 1},
      {ScoreBytes(int64_t{1} << 40), 1},
      {ScoreBytes(INT32_MIN), 0},        // a loser's negation overflows
      {{0, 0, 0, 0, 0, 0, 0, 0x80}, 1},  // byte 23 = 128 is not negative: a huge score
  };
  for (const Case& c : cases) {
    SettlementFixture f;
    // Either exception type counts as a refusal. The checks after the try block then show that the
    // seat record, the coins and the settlement count were left untouched.
    bool failed = false;
    try {
      f.Settle(1, c.bytes, c.won);
    } catch (const ClientError&) {
      failed = true;
    } catch (const ProgramEnded&) {
      failed = true;
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(f.state().custom[1].score, 0);
    EXPECT_EQ(f.state().pinfo[1].coins, 1000);
    EXPECT_EQ(f.state().results.SettleCount, 0);
  }
}

TEST(SettlementCommand, AWinnersLinesCoinsAndCounts) {
  SettlementFixture f;
  Client& c = f.client();
  // The old item and the green colours are there to show that settling replaces the state list and
  // recolours both the ID cell and the state cell.
  c.windows.boards.Score.State(0).items = {"old"};
  c.windows.boards.Score.ID(0).ForeColor = kColorGreen;
  c.windows.boards.Score.State(0).ForeColor = kColorGreen;
  f.Settle(0, 200, 1, 1, 1);
  EXPECT_EQ(f.List(0), (Lines{"      顶  庄    10个", "", kDash24, kDash24, "      拉  庄    10个",
                              kDash24, "总  分：200金币", "扣税3%", "最终分：194金币"}));
  EXPECT_EQ(f.List(4), Lines{"最终分：194金币"});
  EXPECT_EQ(c.windows.boards.Score.ID(0).ForeColor, kColorRed);
  EXPECT_EQ(c.windows.boards.Score.State(0).ForeColor, kColorBlack);
  EXPECT_EQ(f.Grade(0), Lines{"      194金币"});
  // The sum caption is the stored total (50) plus the taxed 194, while TotalScore itself stays at
  // 50 after one settlement.
  EXPECT_EQ(c.windows.boards.Hero.sumScore(0).Caption, "244金币");
  EXPECT_EQ(f.state().results.TotalScore[0], 50);
  EXPECT_EQ(f.state().pinfo[0].coins, 1194);
  EXPECT_EQ(c.ui.Cash(0).Caption, "1194金币");
  EXPECT_EQ(f.state().pinfo[0].winCount, 1);
  // A winner adds no hand number and leaves GameRunning set. A loser does the opposite, as the
  // next test shows.
  EXPECT_TRUE(c.windows.boards.Hero.Num.items.empty());
  EXPECT_EQ(f.state().login.GameRunning, -1);
  EXPECT_EQ(f.state().hand.HandInProgress, 0);
  EXPECT_EQ(f.state().results.SettleCount, 1);
  EXPECT_FALSE(c.windows.boards.Score.Visible);  // not before the fourth
}

TEST(SettlementCommand, ALosersLinesCoinsAndCounts) {
  for (uint8_t secondBet : {0, 1}) {
    SettlementFixture f;
    Client& c = f.client();
    f.state().pinfo[3].coins = 3;
    // 3 coins minus 5 would be -2, so the coins are clamped to 0.
    f.Settle(3, 5, 0, 1, secondBet);
    EXPECT_EQ(f.List(3), (Lines{"      顶  庄    10个", "", kDash24, kDash24,
                                secondBet ? "      蹲  庄    10个" : " ", kDash24, "总  分：-5金币",
                                "    ", "最终分：-5金币"}));
    EXPECT_EQ(f.List(7), Lines{"最终分：-5金币"});
    EXPECT_EQ(f.Grade(3), Lines{"       -5金币"});
    EXPECT_EQ(c.windows.boards.Hero.sumScore(3).Caption, "45金币");
    EXPECT_EQ(f.state().pinfo[3].coins, 0);
    EXPECT_EQ(c.ui.Cash(3).Caption, "0金币");
    EXPECT_EQ(f.state().pinfo[3].loseCount, 1);
    EXPECT_EQ(c.windows.boards.Hero.Num.items, Lines{"           1"});
    EXPECT_EQ(f.state().login.GameRunning, 0);
  }
}

// Byte 24 = 0: the lists are cleared and stay empty, coins and counts stay, the score is
// stored and the packet counts.
TEST(SettlementCommand, WithoutTheLinesFlagOnlyTheScoreIsKept) {
  SettlementFixture f;
  Client& c = f.client();
  c.windows.boards.Score.State(1).items = {"old"};
  c.windows.boards.Score.State(5).items = {"old"};
  // Lines flag 0: the score is stored as -70 and the packet counts, but the seat is not marked as
  // booked.
  f.Settle(1, 70, 0, 0);
  EXPECT_TRUE(f.List(1).empty());
  EXPECT_TRUE(f.List(5).empty());
  EXPECT_EQ(f.state().custom[1].score, -70);
  EXPECT_EQ(f.state().pinfo[1].coins, 1000);
  EXPECT_EQ(f.state().pinfo[1].loseCount, 0);
  EXPECT_EQ(f.state().login.GameRunning, -1);
  EXPECT_EQ(f.state().results.SettleCount, 1);
  EXPECT_EQ(f.state().results.SettlementBooked[1], 0);
}

TEST(SettlementCommand, TheFourthClosesTheHand) {
  SettlementFixture f;
  Client& c = f.client();
  f.Settle(0, 300, 1);
  f.Settle(1, 100, 0);
  f.Settle(2, 100, 0);
  EXPECT_FALSE(c.windows.boards.Score.Visible);
  // The fourth settlement resets the count to 0 and runs the closing steps.
  f.Settle(3, 100, 0);
  EXPECT_EQ(f.state().results.SettleCount, 0);
  // Each loser added a hand number.
  EXPECT_EQ(c.windows.boards.Hero.Num.items, Lines(3, "           1"));
  EXPECT_TRUE(c.windows.boards.Score.Visible);
  // The board is centred in a 1024 by 768 area scaled by 15 and then shifted: 2880 + 300 across
  // and 2160 + 150 down.
  EXPECT_DOUBLE_EQ(c.windows.boards.Score.Left, (1024 * 15 - 9600) / 2.0 + 300);
  EXPECT_DOUBLE_EQ(c.windows.boards.Score.Top, (768 * 15 - 7200) / 2.0 + 150);
  EXPECT_EQ(c.ui.Sysmsg(0).items, Lines{"请点击【继续】按钮继续游戏！"});
  EXPECT_EQ(c.ui.Sysmsg(1).items, Lines{"游戏将在15秒内开始"});
  EXPECT_TRUE(f.state().countdown.ReadyCountdownOn);
  EXPECT_EQ(c.ui.Number.Caption, "15");
  EXPECT_TRUE(c.ui.Time_Img.Visible);
  // The history holds seat 0's final score: 300 less 3% is 291.
  EXPECT_NE(f.History().find("count( 0 )( 8 )=最终分：291金币"), std::string::npos);
}

// A drawn hand: four scores of 0. Each list says so; the closing steps run once, and again
// when the fourth packet carries the lines flag.
TEST(SettlementCommand, ADrawnHand) {
  for (uint8_t linesFlag : {0, 1}) {
    SCOPED_TRACE(linesFlag);
    SettlementFixture f;
    Client& c = f.client();
    // Every seat scores 0 with the win flag set, so each list ends with the 黄庄 line.
    for (long pos = 0; pos <= 3; ++pos) f.Settle(pos, 0, 1, linesFlag);
    for (long k = 0; k <= 3; ++k) {
      EXPECT_EQ(f.List(k).back(), "      黄  庄");
      // With the flag set, a list has ten lines. Without it, a list holds only the drawn-hand
      // line.
      EXPECT_EQ(f.List(k).size(), linesFlag ? 10u : 1u);
      EXPECT_EQ(f.List(k + 4).back(), "最终分：0金币");
      EXPECT_EQ(f.Grade(k).back(), "        0金币");
      EXPECT_EQ(c.windows.boards.Score.ID(k).ForeColor, kColorRed);
    }
    EXPECT_EQ(c.windows.boards.Hero.Num.items, Lines{"           1"});
    EXPECT_EQ(f.state().login.GameRunning, 0);
    EXPECT_TRUE(c.windows.boards.Score.Visible);
    EXPECT_TRUE(f.state().countdown.ReadyCountdownOn);
    EXPECT_NE(f.History().find("count( 3 )( 0 )="), std::string::npos);
  }
}

TEST(SettlementCommand, WatchModePromptsWithoutACountdown) {
  SettlementFixture f;
  f.state().login.WatchMode = -1;
  // The bool pos == 0 becomes the win flag, so only position 0 wins, with 30.
  for (long pos = 0; pos <= 3; ++pos) f.Settle(pos, pos == 0 ? 30 : 10, pos == 0);
  EXPECT_EQ(f.client().ui.Sysmsg(0).items, Lines{"请点击【继续】按钮继续游戏！"});
  EXPECT_FALSE(f.state().countdown.ReadyCountdownOn);
  EXPECT_FALSE(f.client().ui.Number.Visible);
}

TEST(SettlementCommand, BossModeSavesTheHandWithoutShowingTheBoard) {
  SettlementFixture f;
  f.state().countdown.BossMode = -1;
  for (long pos = 0; pos <= 3; ++pos) f.Settle(pos, pos == 0 ? 30 : 10, pos == 0);
  EXPECT_FALSE(f.client().windows.boards.Score.Visible);
  EXPECT_NE(f.History().find("[juNum:1]"), std::string::npos);
  EXPECT_TRUE(f.state().countdown.ReadyCountdownOn);
}

// A seat bit that is not one-hot is taken by its highest bit.
TEST(SettlementCommand, ASeatMaskCountsAsItsHighestSeat) {
  SettlementFixture f;
  // 0x3 has two seat bits set. The settlement lands on relative record 3 alone.
  Deliver(f.client(),
          ServerFrame(CmdSettlement, 0x3, {0, 1, 0, 0}, {{16, ScoreBytes(10)}, {24, {1}}}));
  EXPECT_EQ(f.state().custom[3].score, 10);
}

}  // namespace
}  // namespace varlemo
