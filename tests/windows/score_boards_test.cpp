/*
 * Checks the two boards over the table. The history board of earlier hands is a number list and
 * four grade lists kept in step; the score board shows one hand's sheet. HistoryTable saves one
 * record per hand in which every sheet names its hand, then refills the board, so a test can tell
 * which record a double-click loaded. Presses go through each control's mouseDown handler and
 * double-clicks through dblClick, the same handlers the window code wires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/hand_history.h"
#include "windows/window_table.h"

namespace varlemo {
namespace {

using testing::WindowTable;

// This sends a left press at (5, 5), which is what the row-selecting and window-moving handlers
// react to.
void Press(Control& control) {
  control.events.mouseDown(MouseButton::Left, 0, 5, 5);
}
// A press on row r of a list: the list selects it, then the press is heard.
void PressRow(Control& list, int r) {
  // The index is set before the press because the handler reads the selection the list already
  // holds.
  list.ListIndex = r;
  Press(list);
}

// A history board of `rows` hands and hand histories in info.qz whose sheets say which hand
// they are.
struct HistoryTable : WindowTable {
  explicit HistoryTable(int rows = 3) {
    HeroBoard& hero = Hero();
    hero.Load();
    for (int r = 0; r < rows; ++r) {
      // The shown numbers start at 10, so opening the right hand proves that the row index picks
      // it, not this text.
      hero.Num.items.push_back("          " + std::to_string(10 + r));  // not the hand number
      for (long k = 0; k <= 3; ++k) hero.Grade(k).items.push_back("      " + std::to_string(k));
    }
    ScoreBoard& score = client->windows.boards.Score;
    for (int16_t hand = 1; hand <= rows; ++hand) {
      // All eight sheet lists name the hand before it is saved, so any loaded record shows which
      // hand it came from.
      for (long k = 0; k <= 7; ++k) score.State(k).items = {"hand " + std::to_string(hand)};
      SaveHandRecord(*client, hand);
    }
    // The board is left holding text that no record has, which shows when nothing was loaded.
    for (long k = 0; k <= 7; ++k) score.State(k).items = {"on the board"};
  }
  HeroBoard& Hero() { return client->windows.boards.Hero; }
  std::vector<int> Selected() {
    std::vector<int> out{Hero().Num.ListIndex};
    for (long k = 0; k <= 3; ++k) out.push_back(Hero().Grade(k).ListIndex);
    return out;
  }
  std::string Sheet() { return client->windows.boards.Score.State(2).items[0]; }
};

TEST(ScoreBoards, LoadCentredOnTheTableWindowWithTheScoresAtTheirLastRow) {
  HistoryTable t(0);
  HeroBoard& empty = t.Hero();
  // With no rows, the grade lists stay at the top.
  for (long k = 0; k <= 3; ++k) EXPECT_EQ(empty.Grade(k).TopIndex, 0);

  WindowTable u;
  HeroBoard& hero = u->windows.boards.Hero;
  for (int r = 0; r < 5; ++r) {
    hero.Num.items.push_back(std::to_string(r + 1));
    for (long k = 0; k <= 3; ++k) hero.Grade(k).items.push_back("0");
  }
  hero.windowState = WindowState::Minimized;
  hero.Load();
  EXPECT_EQ(hero.windowState, WindowState::Normal);
  // The 9825 by 6810 history board is centred on the table window: 1510 + 2887.5 = 4397.5 across
  // and 905 + 2595 = 3500 down.
  EXPECT_DOUBLE_EQ(hero.Left, 1510 + (15600 - 9825) / 2.0);
  EXPECT_DOUBLE_EQ(hero.Top, 905 + (12000 - 6810) / 2.0);
  // With five rows, the grade lists scroll to row 4, the last one, while the number list stays at
  // 0.
  for (long k = 0; k <= 3; ++k) EXPECT_EQ(hero.Grade(k).TopIndex, 4);
  EXPECT_EQ(hero.Num.TopIndex, 0);
  EXPECT_EQ(hero.picture.designName, "history_board");

  ScoreBoard& score = u->windows.boards.Score;
  score.Load();
  // The 9600 by 7200 score board centres at 4510 and 3305.
  EXPECT_DOUBLE_EQ(score.Left, 1510 + (15600 - 9600) / 2.0);
  EXPECT_DOUBLE_EQ(score.Top, 905 + (12000 - 7200) / 2.0);
  EXPECT_EQ(score.picture.designName, "score_board");
}

TEST(ScoreBoards, APressOnAHistoryRowSelectsItInEveryOtherList) {
  HistoryTable t;
  PressRow(t.Hero().Num, 1);
  // Selected lists Num first, then grades 0 to 3, so a press in any one list moves all five.
  EXPECT_EQ(t.Selected(), (std::vector<int>{1, 1, 1, 1, 1}));
  PressRow(t.Hero().Grade(2), 2);
  EXPECT_EQ(t.Selected(), (std::vector<int>{2, 2, 2, 2, 2}));
  // A list that lacks the row is left without a selection.
  t.Hero().Grade(3).items.pop_back();
  PressRow(t.Hero().Grade(0), 2);
  // Grade(3) now has only two items, so it has no row 2 and gets -1.
  EXPECT_EQ(t.Selected(), (std::vector<int>{2, 2, 2, 2, -1}));
  PressRow(t.Hero().Num, -1);
  // A press with -1 clears the selection in every list.
  EXPECT_EQ(t.Selected(), (std::vector<int>{-1, -1, -1, -1, -1}));
}

TEST(ScoreBoards, ADoubleClickOnRowROpensHandRPlusOneOnTheScoreBoard) {
  HistoryTable t;
  ScoreBoard& score = t->windows.boards.Score;
  Control& grade = t.Hero().Grade(2);
  PressRow(grade, 1);
  // Row 1 shows 11 in the number list, yet hand 2 is loaded, because the hand is taken as the row
  // plus one.
  grade.events.dblClick();
  EXPECT_EQ(t.Sheet(), "hand 2");  // whatever number the row shows
  EXPECT_TRUE(score.Visible);
  EXPECT_EQ(score.ID(0).ForeColor, kColorRed);

  // Without a selected row the board shows what it holds.
  HistoryTable u;
  ScoreBoard& other = u->windows.boards.Score;
  u.Hero().Num.events.dblClick();
  EXPECT_EQ(u.Sheet(), "on the board");
  EXPECT_TRUE(other.Visible);
  // The board is already visible, so the second open can only be seen as another raise request.
  const unsigned raised = other.raiseRequests;
  PressRow(u.Hero().Num, 0);
  u.Hero().Num.events.dblClick();
  EXPECT_EQ(u.Sheet(), "hand 1");
  EXPECT_GT(other.raiseRequests, raised);  // brought to the top
}

TEST(ScoreBoards, EitherCornerMarkHidesABoardThatKeepsItsContents) {
  HistoryTable t;
  for (Form* board :
       {static_cast<Form*>(&t->windows.boards.Score), static_cast<Form*>(&t.Hero())}) {
    // Each board has its own pair of corner marks, and the board is loaded and shown again before
    // each mark is clicked.
    auto& marks = board == &t.Hero() ? t.Hero().Image1 : t->windows.boards.Score.Image1;
    for (long i = 0; i <= 1; ++i) {
      board->Load();
      board->Visible = true;
      WindowTable::Click(marks(i));
      EXPECT_FALSE(board->Visible);
    }
  }
  // Hiding kept the three history rows and the score board's sheet.
  EXPECT_EQ(t.Hero().Num.items.size(), 3u);
  EXPECT_EQ(t.Sheet(), "on the board");
}

TEST(ScoreBoards, TheHistoryBoardDragsByItsAvatarsAndNamesTheScoreBoardOnlyByItsGround) {
  WindowTable t;
  HeroBoard& hero = t->windows.boards.Hero;
  ScoreBoard& score = t->windows.boards.Score;
  for (Control* handle : {static_cast<Control*>(&hero), &hero.Label1, &hero.ID(2), &hero.Tou(3)}) {
    const unsigned before = hero.systemMoveRequests;
    Press(*handle);
    EXPECT_EQ(hero.systemMoveRequests, before + 1) << handle->Name();
  }
  Press(score);
  EXPECT_EQ(score.systemMoveRequests, 1u);
  // These controls have no mouseDown handler at all, so a press on them moves neither board.
  for (Control* still : {&score.ID(1), &score.Tou(1), &hero.Label2, &hero.sumScore(0)})
    EXPECT_FALSE(still->events.mouseDown) << still->Name();
  for (Control* list : {&hero.Num, &hero.Grade(0)}) {
    Press(*list);
    // A press on a list selects a row instead of dragging, so the count stays at the 4 from the
    // handles above.
    EXPECT_EQ(hero.systemMoveRequests, 4u) << list->Name();
  }
}

}  // namespace
}  // namespace varlemo
