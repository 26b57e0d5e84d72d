/*
 * Tests ShowHandResult, which turns the four tallies of a finished hand into the score sheet and
 * books the hand. Each test builds its own ResultFixture, changes the table state or a tally
 * before the single call, and then checks the state afterwards. Lists 0 to 3 hold each player's
 * full sheet and lists 4 to 7 hold each player's final-score line. The player info, the captions,
 * the hero board, the placement of the board, the prompt and countdown, and the saved history
 * entry all follow from the same call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "play/end_of_hand_fixture.h"
#include "play/hand_result.h"

namespace varlemo {
namespace {

using testing::EndOfHandFixture;
using testing::Lines;

// The rules that divide a sheet; the 37-dash rule ends in a space, exactly as the lists hold it.
const std::string kDash24(24, '-');
const std::string kDash30(30, '-');
const std::string kDash37 = std::string(37, '-') + " ";

// A hand won by the own seat, self-drawn on seven pairs for 300, the others losing 100 each,
// in coins, with the tax.
struct ResultFixture : EndOfHandFixture {
  // Every seat starts at 1000 coins, 500 points and a total of 50, so a hand of +300 or -100 gives
  // the round numbers checked below.
  ResultFixture() {
    TableState& s = state();
    for (long i = 0; i <= 3; ++i) {
      TallyOf(i).stake = 10;
      TallyOf(i).coins = true;
      TallyOf(i).score = -100;
      // The settlement's total per seat mirrors the tally score here; only
      // ZeroScoreCountsBySettlementTotal sets it apart.
      s.custom[i].score = -100;
      s.pinfo[i].coins = 1000;
      s.pinfo[i].points = 500;
      // The first sheet line, "房间条数:  10", comes from the stake of 10 set above.
      s.results.TotalScore[i] = 50;
    }
    TallyOf(0).fans.sevenPairs = 1;
    TallyOf(0).fans.selfDrawn = 1;
    TallyOf(0).score = 300;
    TallyOf(0).title = "雀圣";
    s.custom[0].score = 300;
    s.hand.WinnerPos = 0;
    // A nonzero TaxApplied adds the tax line, so a winning sheet has 16 lines instead of 15.
    s.results.TaxApplied = -1;
  }
};

TEST(ShowHandResult, WritesTheWholeSheetAndBooksTheHand) {
  ResultFixture f;
  Client& c = f.client();
  TableState& s = f.state();
  ShowHandResult(c);

  // The own seat's sheet: dealer and self-drawn lines, the fan block between the rules, the
  // padding, the hand total, and the tax line "扣税：3%" before the final score.
  EXPECT_EQ(f.List(0), (Lines{"   房间条数:  10", " ", "      ", "自摸    1个", kDash24,
                              "倒胡    1个", "七对    10个", kDash37, "    ", "    ", kDash30, " ",
                              "胡牌总分：300金币", "", "扣税：3%", "最终分：300金币"}));
  EXPECT_EQ(f.List(1),
            (Lines{"   房间条数:  10", " ", "      ", "      ", kDash24, " ", " ", kDash37, "    ",
                   "    ", kDash30, " ", "胡牌总分：-100金币", "", " ", "最终分：-100金币"}));
  EXPECT_EQ(f.List(4), Lines{"最终分：300金币"});
  EXPECT_EQ(f.List(7), Lines{"最终分：-100金币"});

  EXPECT_EQ(s.results.HandScore[0], 300);
  EXPECT_EQ(s.results.HandScore[3], -100);
  // 50 + 300 = 350; seat 1 gets 50 - 100 = -50 on the hero board below.
  EXPECT_EQ(s.results.TotalScore[0], 350);
  EXPECT_EQ(s.pinfo[0].coins, 1300);
  EXPECT_EQ(s.pinfo[1].coins, 900);
  // Points follow the hand score as well: 500 + 300.
  EXPECT_EQ(s.pinfo[0].points, 800);
  EXPECT_EQ(s.pinfo[0].winCount, 1);
  EXPECT_EQ(s.pinfo[2].loseCount, 1);
  EXPECT_EQ(s.pinfo[0].level, "雀圣");
  EXPECT_EQ(c.ui.Level(0).Caption, "雀圣");
  EXPECT_EQ(c.ui.Level(1).Caption, "");
  EXPECT_EQ(c.ui.Cash(0).Caption, "1300金币");
  EXPECT_EQ(c.ui.Cash(1).Caption, "900金币");

  HeroBoard& hero = c.windows.boards.Hero;
  EXPECT_EQ(hero.Num.items, Lines{"           1"});
  EXPECT_EQ(hero.Grade(0).items, Lines{"      300金币"});
  EXPECT_EQ(hero.Grade(1).items, Lines{"     -100金币"});
  EXPECT_EQ(hero.sumScore(0).Caption, "350金币");
  EXPECT_EQ(hero.sumScore(1).Caption, "-50金币");

  // The board centred over the table, the prompt and the 15-second countdown.
  ScoreBoard& board = c.windows.boards.Score;
  EXPECT_TRUE(board.loaded);
  EXPECT_TRUE(board.Visible);
  // The board is centred on a 1024 by 768 table at a scale of 15 and then offset: (15360 - 9600) /
  // 2 + 300 = 3180; for the top, (11520 - 7200) / 2 + 150 = 2310.
  EXPECT_DOUBLE_EQ(board.Left, (1024 * 15 - 9600) / 2.0 + 300);
  EXPECT_DOUBLE_EQ(board.Top, (768 * 15 - 7200) / 2.0 + 150);
  EXPECT_EQ(c.ui.Sysmsg(0).items, Lines{"请点击【继续】按钮继续游戏！"});
  EXPECT_EQ(c.ui.Sysmsg(1).items, Lines{"游戏将在15秒内开始"});
  EXPECT_TRUE(s.countdown.ReadyCountdownOn);
  EXPECT_EQ(s.countdown.CountdownSeconds, 15);
  EXPECT_EQ(c.ui.Number.Caption, "15");
  EXPECT_EQ(c.ui.Number.ForeColor, kColorGreen);
  EXPECT_TRUE(c.ui.Number.Visible);
  EXPECT_TRUE(c.ui.Time_Img.Visible);
  // The countdown number must lie above its clock image, or the image would hide it.
  EXPECT_GT(c.ui.Number.ZIndex(), c.ui.Time_Img.ZIndex());
  EXPECT_EQ(s.login.GameRunning, 0);
  EXPECT_EQ(s.login.NewHandReady, 0);

  // Saved as hand 1.
  const std::string history = f.History();
  EXPECT_NE(history.find("[juNum:1]"), std::string::npos);
  // The saved count is the length of the 16-line sheet, so the last key is numbered 15.
  EXPECT_NE(history.find("count( 0 )=16"), std::string::npos);
  EXPECT_NE(history.find("count( 0 )( 15 )=最终分：300金币"), std::string::npos);
}

// Beyond 15 digits the hand score shows in exponent form.
TEST(ShowHandResult, AHugeHandScoreInExponentForm) {
  ResultFixture f;
  // 2^64 has 20 digits, so it is shown with 15 significant digits and an exponent.
  f.TallyOf(1).score = std::ldexp(1.0, 64);
  ShowHandResult(f.client());
  EXPECT_EQ(f.List(5), Lines{"最终分：1.84467440737096E+19金币"});
}

// Seat 1 loses 100: 40 - 100 would be -60 coins, so it stops at 0; 60 - 100 would be -40 points,
// so it stops at 1.
TEST(ShowHandResult, CoinsStopAtZeroPointsAtOne) {
  ResultFixture f;
  f.state().pinfo[1].coins = 40;
  f.state().pinfo[1].points = 60;
  ShowHandResult(f.client());
  EXPECT_EQ(f.state().pinfo[1].coins, 0);
  EXPECT_EQ(f.state().pinfo[1].points, 1);
  EXPECT_EQ(f.client().ui.Cash(1).Caption, "0金币");
}

// A hand score of 0 counts as a win when the settlement's total was above 0.
TEST(ShowHandResult, ZeroScoreCountsBySettlementTotal) {
  // The tally shows 0 in every case; only the sign of custom[3].score decides between a win and a
  // loss.
  for (int32_t settled : {5, 0, -3}) {
    ResultFixture f;
    f.TallyOf(3).score = 0;
    f.state().custom[3].score = settled;
    ShowHandResult(f.client());
    EXPECT_EQ(f.List(7), Lines{"最终分：0金币"});
    EXPECT_EQ(f.state().pinfo[3].winCount, settled > 0 ? 1 : 0) << settled;
    EXPECT_EQ(f.state().pinfo[3].loseCount, settled > 0 ? 0 : 1) << settled;
  }
}

// The money word goes with each player's tally.
TEST(ShowHandResult, MoneyWordPerPlayer) {
  struct Case {
    bool coins;
    const char* word;
  };
  for (const Case& c : {Case{true, "金币"}, {false, "金条"}}) {
    ResultFixture f;
    f.TallyOf(2).coins = c.coins;
    ShowHandResult(f.client());
    const std::string word = c.word;
    EXPECT_EQ(f.List(6), Lines{"最终分：-100" + word}) << c.coins;
    EXPECT_EQ(f.List(2).end()[-4], "胡牌总分：-100" + word);
    EXPECT_EQ(f.client().ui.Cash(2).Caption, "900" + word);
    EXPECT_EQ(f.client().windows.boards.Hero.sumScore(2).Caption, "-50" + word);
    EXPECT_EQ(f.List(5), Lines{"最终分：-100金币"});
  }
}

TEST(ShowHandResult, TaxLineOnlyWithTheTaxAndOnlyForAWinningWinner) {
  struct Case {
    int16_t tax, winner;
    Lines tails[2];  // the last two lines of lists 0 and 1
  };
  // With no tax, every sheet ends in "". With the tax, only the winner's sheet carries the tax
  // line, and only when the winner's own score is positive; every other sheet gets " ". Winner 1
  // lost 100 here, and -1 names no winner.
  for (const Case& c : {Case{0, 0, {{"", "最终分：300金币"}, {"", "最终分：-100金币"}}},
                        Case{-1, 0, {{"扣税：3%", "最终分：300金币"}, {" ", "最终分：-100金币"}}},
                        Case{-1, 1, {{" ", "最终分：300金币"}, {" ", "最终分：-100金币"}}},
                        Case{-1, -1, {{" ", "最终分：300金币"}, {" ", "最终分：-100金币"}}}}) {
    ResultFixture f;
    f.state().results.TaxApplied = c.tax;
    f.state().hand.WinnerPos = c.winner;
    ShowHandResult(f.client());
    for (long i = 0; i <= 1; ++i)
      EXPECT_EQ(Lines(f.List(i).end() - 2, f.List(i).end()), c.tails[i])
          << c.tax << " " << c.winner;
    // The tax line is the one line that a zero TaxApplied drops.
    EXPECT_EQ(f.List(0).size(), c.tax ? 16u : 15u);
  }
}

// Every tally's title replaces the player's title, an empty one too.
TEST(ShowHandResult, TheTallysTitleReplacesThePlayersTitle) {
  ResultFixture f;
  // Seat 1's tally keeps the fixture's empty title, and that empty title still replaces "旧".
  f.TallyOf(2).title = "一二三四五六七八";
  f.state().pinfo[1].level = "旧";
  ShowHandResult(f.client());
  EXPECT_EQ(f.state().pinfo[1].level, "");
  EXPECT_EQ(f.client().ui.Level(1).Caption, "");
  EXPECT_EQ(f.state().pinfo[2].level, "一二三四五六七八");
}

TEST(ShowHandResult, WatchModeWritesThePromptWithoutACountdown) {
  ResultFixture f;
  // In watch mode the prompt is written, but neither the countdown nor the number caption changes.
  f.state().login.WatchMode = -1;
  f.client().ui.Number.Caption = "7";
  ShowHandResult(f.client());
  EXPECT_EQ(f.client().ui.Sysmsg(0).items, Lines{"请点击【继续】按钮继续游戏！"});
  EXPECT_EQ(f.client().ui.Sysmsg(1).items, Lines{"游戏将在15秒内开始"});
  EXPECT_FALSE(f.state().countdown.ReadyCountdownOn);
  EXPECT_EQ(f.client().ui.Number.Caption, "7");
  EXPECT_TRUE(f.client().windows.boards.Score.Visible);
}

TEST(ShowHandResult, AMinimisedTableGetsTheBoardPlacedButNotShown) {
  ResultFixture f;
  // A minimised window still gets the board placed, the countdown started and the lists filled;
  // only Visible stays false.
  f.client().ui.MainForm.windowState = WindowState::Minimized;
  ShowHandResult(f.client());
  ScoreBoard& board = f.client().windows.boards.Score;
  EXPECT_FALSE(board.Visible);
  EXPECT_DOUBLE_EQ(board.Left, (1024 * 15 - 9600) / 2.0 + 300);
  EXPECT_TRUE(f.state().countdown.ReadyCountdownOn);
  EXPECT_EQ(f.List(4), Lines{"最终分：300金币"});
}

// Coins and win or loss that a settlement booked this hand are shown, not booked again; the
// points, totals and sheet are the tally's own.
TEST(ShowHandResult, DoesNotBookWhatTheSettlementBooked) {
  ResultFixture f;
  TableState& s = f.state();
  s.results.SettlementBooked[0] = -1;
  // With SettlementBooked set, the coins and the win count already include the hand and are only
  // shown.
  s.pinfo[0].coins = 1291;  // 1000 + 291 after the settlement's tax
  s.pinfo[0].winCount = 1;
  ShowHandResult(f.client());
  EXPECT_EQ(s.pinfo[0].coins, 1291);
  EXPECT_EQ(s.pinfo[0].winCount, 1);
  EXPECT_EQ(f.client().ui.Cash(0).Caption, "1291金币");
  EXPECT_EQ(s.pinfo[0].points, 800);
  // Points and totals are still added from the tally: 500 + 300 and 50 + 300.
  EXPECT_EQ(s.results.TotalScore[0], 350);
  EXPECT_EQ(s.pinfo[1].coins, 900);
  EXPECT_EQ(s.pinfo[1].loseCount, 1);
}

}  // namespace
}  // namespace varlemo
