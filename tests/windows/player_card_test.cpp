/*
 * Tests the player card window Information, which shows a seat's record in nine rows when the
 * pointer moves over that seat's head picture Tou or video picture vshow1. The checks cover the
 * row text and its formatting, and where the card stands relative to the table picture at both
 * scales. They also cover that an open card is neither moved nor refreshed by later hovers, and
 * that a seat with no nickname shows no card.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/player_card/player_card.h"
#include "windows/window_table.h"

namespace varlemo {
namespace {

using testing::WindowTable;

void Hover(Control& control) {
  // A move with no button held, at 3, 3 inside the control.
  control.events.mouseMove(MouseButton::None, 0, 3, 3);
}

std::vector<std::string> CardRows(WindowTable& t) {
  std::vector<std::string> rows;
  for (long row = 0; row <= 8; ++row) rows.push_back(t->windows.Information.Inf(row).Caption);
  return rows;
}

struct CardTable : WindowTable {
  // Every seat gets a nickname and a location, so each hover finds a record to show.
  explicit CardTable(float scale = 1.0f) : WindowTable(scale) {
    for (long pos = 0; pos <= 3; ++pos) {
      PlayerInfo& p = state().pinfo[pos];
      p.nickname = "玩家" + std::to_string(pos);
      p.location = "杭州";
    }
  }
  PlayerCardWindow& Card() { return client->windows.Information; }
};

TEST(PlayerCard, ShowsTheRecordAsTheServerSentIt) {
  CardTable t;
  PlayerInfo& p = t.state().pinfo[1];
  p.nickname = "<b>x</b>";
  p.sex = 0;
  p.points = 1500;
  p.credit = 99.5;
  p.loginCount = 2147483647;
  p.dropCount = 0;
  p.winCount = 12;
  p.loseCount = 7;
  Hover(t->ui.Tou(1));
  ASSERT_TRUE(t.Card().Visible);
  // The nickname is shown as plain text, sex 0 reads 女, and counts up to the int maximum print in
  // full.
  EXPECT_EQ(CardRows(t), (std::vector<std::string>{"<b>x</b>", "女", "杭州", "1500", "99.5",
                                                   "2147483647", "0", "12", "7"}));
  for (long row = 0; row <= 8; ++row) {
    EXPECT_TRUE(t.Card().Inf(row).AutoSize);
    EXPECT_DOUBLE_EQ(t.Card().Inf(row).font.size, 12);
  }
  struct Case {
    uint8_t sex;
    const char* shown;
  };
  for (Case c : {Case{1, "男"}, {2, "男"}, {255, "男"}}) {
    PlayerInfo record;
    record.sex = c.sex;
    EXPECT_EQ(CardValue(record, 1), c.shown);
  }
  PlayerInfo large;
  large.points = 123456789012345678.0;
  large.credit = -0.25;
  // Large points print in exponent form with 15 significant digits.
  EXPECT_EQ(CardValue(large, 3), "1.23456789012346E+17");
  EXPECT_EQ(CardValue(large, 4), "-0.25");
}

TEST(PlayerCard, StandsBesideWhatThePointerIsOver) {
  struct Case {
    float scale;
    const char* over;
    long pos;
    double left, top;  // from the table picture's corner on the screen, in twips
  };
  // The table picture is 15360 x 11520 twips at full scale, 12000 x 9000 reduced; the window
  // is 15600 twips wide.
  for (Case c : {Case{1.0f, "Tou", 0, 0, 11520 * 0.42},
                 {0.78125f, "Tou", 0, 0, 9000 * 0.3},
                 {1.0f, "Tou", 1, 0, 11520 * 0.11},
                 {1.0f, "Tou", 2, 5120, 11520 * 0.11},
                 {1.0f, "Tou", 3, 10240, 11520 * 0.11},
                 {1.0f, "vshow1", 2, 5200, 11520 * 0.14},
                 {1.0f, "vshow1", 3, 10400, 11520 * 0.14}}) {
    SCOPED_TRACE(::testing::Message() << c.over << c.pos << " at " << c.scale);
    CardTable t(c.scale);
    Control& over = std::string(c.over) == "Tou" ? t->ui.Tou(c.pos) : t->ui.vshow1(c.pos);
    Hover(over);
    ASSERT_TRUE(t.Card().Visible);
    // The card's place is the picture's screen corner, 1510 + 120 across and 905 + 300 down, plus
    // the offset for each case. Tou 1 to 3 stand at thirds of the 15360-twip width.
    EXPECT_DOUBLE_EQ(t.Card().Left, 1510 + 120 + c.left);
    EXPECT_DOUBLE_EQ(t.Card().Top, 905 + 300 + c.top);
    EXPECT_EQ(t.Card().Inf(0).Caption, "玩家" + std::to_string(c.pos));
  }
}

TEST(PlayerCard, AnOpenCardStaysAsItIsAndAnEmptySeatShowsNone) {
  CardTable t;
  Hover(t->ui.Tou(2));
  const double left = t.Card().Left;
  t.state().pinfo[2].winCount = 99;  // not refreshed while open
  Hover(t->ui.Tou(3));
  Hover(t->ui.vshow1(1));
  // Later hovers leave the open card on seat 2, still showing its old win count.
  EXPECT_DOUBLE_EQ(t.Card().Left, left);
  EXPECT_EQ(t.Card().Inf(0).Caption, "玩家2");
  EXPECT_EQ(t.Card().Inf(7).Caption, "0");

  CardTable u;
  u.state().pinfo[3].nickname.clear();
  Hover(u->ui.Tou(3));
  // A seat whose nickname is empty opens no card.
  EXPECT_FALSE(u.Card().Visible);
}

}  // namespace
}  // namespace varlemo
