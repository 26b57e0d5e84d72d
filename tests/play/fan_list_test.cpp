#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "play/fan_list.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using testing::TestClient;
using Lines = std::vector<std::string>;

const std::string kDash24(24, '-');
const std::string kDash37 = std::string(37, '-') + " ";

// The four tall lists after FillFanList with the given fans and hand scores per player.
struct FanSheet {
  explicit FanSheet(const std::vector<incoming::HandFans>& fans,
                    std::vector<double> scores = {0, 0, 0, 0}) {
    for (long i = 0; i <= 3; ++i) {
      t.state().results.Tallies[i].fans = fans[static_cast<size_t>(i)];
      t.state().results.HandScore[i] = scores[static_cast<size_t>(i)];
    }
    FillFanList(*t);
  }
  const Lines& List(long i) { return t->windows.boards.Score.State(i).items; }
  // A list's lines between the two rules: the fan block and its filling.
  Lines Block(long i) {
    const Lines& l = List(i);
    auto first = std::find(l.begin(), l.end(), kDash24);
    auto last = std::find(l.begin(), l.end(), kDash37);
    return Lines(first + 1, last);
  }
  TestClient t;
};

// Nobody dealt and nobody won: no dealer line, no fan block, nothing between the rules.
TEST(FillFanList, NobodyWonAndNoDealer) {
  FanSheet sheet({{}, {}, {}, {}});
  for (long i = 0; i <= 3; ++i)
    EXPECT_EQ(sheet.List(i), (Lines{"      ", "      ", kDash24, kDash37, "    ", "    "})) << i;
  for (long i = 4; i <= 7; ++i) EXPECT_TRUE(sheet.List(i).empty());
}

// A whole list of a self-drawn dealer who paid nothing, and of a discarder.
TEST(FillFanList, WinnerAndDiscarderLists) {
  FanSheet sheet(
      {{.pattern = 0x21, .selfDrawn = 1, .concealedHand = 1, .dealer = 1, .bet = 1, .runBet = 1},
       {.paid = 1},
       {.bet = 1},
       {}},
      {30, -10, -10, -10});
  EXPECT_EQ(sheet.List(0),
            (Lines{"庄家    1个", "      ", "自摸    1个", kDash24, "倒胡    1个", "碰碰胡  5个",
                   "一条龙  10个", "门清    1个", kDash37, "蹲庄    10个", "跑      10个"}));
  EXPECT_EQ(sheet.List(1), (Lines{"      ", "点炮", "      ", kDash24, " ", " ", " ", " ", kDash37,
                                  "    ", "    "}));
  EXPECT_EQ(sheet.List(2)[8], "------------------------------------- ");
  EXPECT_EQ(sheet.List(2)[9], "拉庄    10个");
  EXPECT_EQ(sheet.List(2)[10], "    ");
}

TEST(FillFanList, DealerLines) {
  struct Case {
    const char* what;
    uint8_t dealer;
    double score;
    Lines dealerLines;  // the first line of each list, or none at all
  };
  for (const Case& c :
       {Case{"dealer with a score", 1, 20, {"庄家    1个", "      ", "      ", "      "}},
        Case{"dealer with score 0", 1, 0, {"庄家", "      ", "      ", "      "}},
        Case{"low nibble 0", 16, 20, {}}}) {
    SCOPED_TRACE(c.what);
    FanSheet sheet({{.dealer = c.dealer, .bet = 1}, {.bet = 1}, {}, {}}, {c.score, 0, 0, 0});
    for (long i = 0; i <= 3; ++i) {
      const Lines& l = sheet.List(i);
      ASSERT_EQ(l.size(), c.dealerLines.empty() ? 6u : 7u);
      if (!c.dealerLines.empty()) {
        EXPECT_EQ(l[0], c.dealerLines[static_cast<size_t>(i)]);
      }
    }
    // The bet line tests the whole dealer value: 16 still bets as the dealer.
    EXPECT_EQ(sheet.List(0).end()[-2], "蹲庄    10个");
    EXPECT_EQ(sheet.List(1).end()[-2], "拉庄    10个");
  }
}

TEST(FillFanList, PayerLineNamesTheRobbedKong) {
  FanSheet plain({{.sevenPairs = 1}, {.paid = 1}, {}, {}});
  EXPECT_EQ(plain.List(1)[0], "点炮");
  EXPECT_EQ(plain.List(0)[0], "      ");
  FanSheet robbed({{.sevenPairs = 1, .robbedKong = 1}, {.paid = 1}, {}, {}});
  EXPECT_EQ(robbed.List(1)[0], "包胡");
}

// One winner's fan block for the fans given (player 0 wins).
TEST(FillFanList, FanBlocks) {
  struct Case {
    const char* what;
    incoming::HandFans fans;
    Lines block;
  };
  const Case cases[] = {
      {"luxury and seven pairs",
       {.sevenPairs = 3},
       {"倒胡    1个", "豪华七对20个", "七对    10个"}},
      {"luxury only", {.sevenPairs = 2}, {"倒胡    1个", "豪华七对20个"}},
      {"seven pairs only", {.sevenPairs = 1}, {"倒胡    1个", "七对    10个"}},
      {"one-suit seven pairs",
       {.sevenPairs = 3, .pattern = 8},
       {"倒胡    1个", "清一色豪华七对50个", "清一色七对30个"}},
      {"pairs without a low nibble", {.sevenPairs = 16}, {"倒胡    1个"}},
      {"all pungs in one suit", {.pattern = 0x28}, {"倒胡    1个", "碰碰胡  5个", "清一色  10个"}},
      {"all pungs in one suit with pairs",
       {.sevenPairs = 1, .pattern = 0x28},
       {"倒胡    1个", "清一色七对30个", "碰碰胡  5个"}},
      {"thirteen orphans", {.pattern = 0x80}, {"倒胡    1个", "十三幺  50个"}},
      {"pure straight", {.pattern = 9}, {"倒胡    1个", "清一色一条龙50个"}},
      {"kongs and wild tiles",
       {.sevenPairs = 1, .exposedKongs = 3, .concealedKongs = 2, .wildTiles = 0},
       {"倒胡    1个", "七对    10个", "明杠    6个", "暗杠    8个"}},
      {"wild tiles",
       {.sevenPairs = 1, .wildTiles = 3},
       {"倒胡    1个", "七对    10个", "财神    3个"}},
      {"waits and hand",
       {.pattern = 1,
        .missingSuit = 1,
        .concealedHand = 2,
        .edgeWait = 1,
        .middleWait = 1,
        .singleWait = 1},
       {"倒胡    1个", "一条龙  10个", "缺门    1个", "门清    1个", "边      1个", "坎      1个",
        "吊      1个"}},
      {"all dragons",
       {.sevenPairs = 1, .dragons = 7},
       {"倒胡    1个", "七对    10个", "白板刻  1个", "发财刻  1个", "红中刻  1个"}},
      {"white and green",
       {.sevenPairs = 1, .dragons = 6},
       {"倒胡    1个", "七对    10个", "白板刻  1个", "发财刻  1个"}},
      {"white and red",
       {.sevenPairs = 1, .dragons = 5},
       {"倒胡    1个", "七对    10个", "白板刻  1个", "红中刻  1个"}},
      {"kong replacement and robbed kong",
       {.sevenPairs = 1, .kongReplacementWin = 1, .robbedKong = 1},
       {"倒胡    1个", "七对    10个", "杠开    ×2", "抢杠胡"}},
      {"patterns that other lines show",
       {.sevenPairs = 1, .paid = 1, .selfDrawn = 1, .dealer = 1, .bet = 1, .runBet = 1},
       {"倒胡    1个", "七对    10个"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FanSheet sheet({c.fans, {}, {}, {}});
    EXPECT_EQ(sheet.Block(0), c.block);
    // The other lists are filled to the same length.
    for (long i = 1; i <= 3; ++i) EXPECT_EQ(sheet.Block(i), Lines(c.block.size(), " "));
  }
}

// Two winners: each has its own block; the shorter one and the others are filled with " " so
// the second rule stands on one row in every list.
TEST(FillFanList, TwoWinnersArePaddedToTheLongerBlock) {
  FanSheet sheet(
      {{.sevenPairs = 1}, {}, {.pattern = 0x21, .missingSuit = 1, .concealedHand = 1}, {}});
  EXPECT_EQ(sheet.Block(0), (Lines{"倒胡    1个", "七对    10个", " ", " ", " "}));
  EXPECT_EQ(sheet.Block(2),
            (Lines{"倒胡    1个", "碰碰胡  5个", "一条龙  10个", "缺门    1个", "门清    1个"}));
  EXPECT_EQ(sheet.Block(1), Lines(5, " "));
  for (long i = 0; i <= 3; ++i) EXPECT_EQ(sheet.List(i).size(), sheet.List(0).size());
}

}  // namespace
}  // namespace varlemo
