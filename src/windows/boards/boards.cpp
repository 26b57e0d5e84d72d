/*
 * Wires, loads, places and shows the score board and the history board over the table window.
 * InstallScoreBoards connects each board's onLoad step, its drags, its close areas and the history
 * lists' handlers; the other functions load, place and show the boards. The five history lists
 * keep one selected row through Hero_SyncRows, and a double click asks the openHand port to fill
 * the score board before it is shown.
 */
#include "windows/boards/boards.h"

#include <vector>

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/window_alpha.h"
#include "platform/int_math.h"
#include "windows/window_pictures.h"
#include "windows/window_places.h"

namespace varlemo {
namespace {

// The window system moves the board with the mouse, as if its caption were dragged.
void DragOnPress(Control& control, Form& board) {
  // The board is captured by reference, so the handler is valid only while that board lives; every
  // caller here passes a control of the board itself.
  control.events.mouseDown = [&board](MouseButton, int, double, double) {
    board.StartSystemMove();
  };
}

void HideOnClick(Control& mark, Form& board) {
  mark.events.click = [&board] { board.Visible = false; };
}

// The five lists of the history board: the hand numbers, then the four score lists.
std::vector<Control*> HistoryLists(HeroBoard& hero) {
  return {&hero.Num, &hero.Grade(0), &hero.Grade(1), &hero.Grade(2), &hero.Grade(3)};
}

}  // namespace

Form& ScoreBoardWindow(Boards& boards) {
  return boards.Score;
}

Form& HistoryBoardWindow(Boards& boards) {
  return boards.Hero;
}

void CentreOnTableWindow(const TableCore& client, Form& window) {
  const Form& table = client.ui.MainForm;
  // Example: a table with Top 100 and Height 600 and a window 400 high gives Top 100 + (600 - 400)
  // / 2 = 200.
  window.Top = table.Top + (table.Height - window.Height) / 2;
  window.Left = table.Left + (table.Width - window.Width) / 2;
}

void Score_Form_Load(TableCore& client, Boards& boards) {
  ScoreBoard& board = boards.Score;
  MakeDialogTranslucent(client.platform, board);
  LoadDesignPicture(client.pictures, board, "score_board");
  for (long i = 0; i <= 1; ++i) GiveHandCursor(client, board.Image1(i));
  CentreOnTableWindow(client, board);
}

void Hero_Form_Load(TableCore& client, Boards& boards) {
  HeroBoard& hero = boards.Hero;
  MakeDialogTranslucent(client.platform, hero);
  LoadDesignPicture(client.pictures, hero, "history_board");
  hero.SetWindowState(WindowState::Normal);
  CentreOnTableWindow(client, hero);
  for (long i = 0; i <= 3; ++i) {
    Control& scores = hero.Grade(i);
    // TopIndex goes to the last row so the newest hand shows; an empty list is skipped, since size
    // - 1 would be -1.
    if (!scores.items.empty()) scores.TopIndex = static_cast<int>(scores.items.size()) - 1;
  }
}

void Hero_SyncRows(Boards& boards, const Control& pressed) {
  const int row = pressed.ListIndex;
  for (Control* list : HistoryLists(boards.Hero)) {
    if (list == &pressed) continue;
    // Example: with row 5 pressed, a list of 3 items is left at -1; a negative row clears every
    // other list.
    const bool has = row >= 0 && static_cast<size_t>(row) < list->items.size();
    list->ListIndex = has ? row : -1;
  }
}

void Hero_OpenHand(Boards& boards, const Control& list) {
  // ListIndex counts from 0 and hands from 1, so row 0 asks for hand 1; the board is loaded and
  // shown only after the port has run.
  boards.ports.openHand(ToInt16(list.ListIndex + 1L));
  ScoreBoard& board = boards.Score;
  board.Load();
  board.Visible = true;
  ++board.raiseRequests;
}

void ShowScoreBoard(Boards& boards) {
  boards.Score.Load();
  boards.Score.Visible = true;
}

void ShowHistoryBoard(TableCore& client, Boards& boards) {
  HeroBoard& hero = boards.Hero;
  const TableControls& ui = client.ui;
  hero.Load();
  // Unlike CentreOnTableWindow, this centres on the size of the Pic1 picture, measured from the
  // main window's top-left corner.
  hero.Left = ui.MainForm.Left + (ui.Pic1.Width - hero.Width) / 2;
  hero.Top = ui.MainForm.Top + (ui.Pic1.Height - hero.Height) / 2;
  hero.Visible = true;
}

void PlaceScoreBoard(TableCore& client, Boards& boards, bool show) {
  ScoreBoard& board = boards.Score;
  const TableControls& ui = client.ui;
  board.Load();
  board.Left = (ui.Pic1.Width - board.Width) / 2 + ui.MainForm.Left;
  board.Top = (ui.Pic1.Height - board.Height) / 2 + ui.MainForm.Top;
  // With show false the board keeps its current visibility; this function never hides it.
  if (show) board.Visible = true;
}

void ToggleHistoryBoard(TableCore& client, Boards& boards) {
  HeroBoard& hero = boards.Hero;
  hero.Load();
  CentreOverTable(client.ui, hero);
  hero.Visible = !hero.Visible;
  boards.Score.Load();
  // The score board hides whichever way the history board toggles.
  boards.Score.Visible = false;
}

bool OpenScoreBoardOverTable(TableCore& client, Boards& boards) {
  ScoreBoard& board = boards.Score;
  board.Load();
  CentreOverTable(client.ui, board);
  if (board.Visible) {
    board.Visible = false;
    return false;
  }
  return true;
}

void InstallScoreBoards(TableCore& client, Boards& boards) {
  // The handlers copy these pointers, so client and boards must outlive both boards' handlers.
  TableCore* c = &client;
  Boards* b = &boards;
  ScoreBoard& score = boards.Score;
  score.onLoad = [c, b] { Score_Form_Load(*c, *b); };
  DragOnPress(score, score);
  for (long i = 0; i <= 1; ++i) HideOnClick(score.Image1(i), score);

  HeroBoard& hero = boards.Hero;
  hero.onLoad = [c, b] { Hero_Form_Load(*c, *b); };
  DragOnPress(hero, hero);
  // The label, names and avatars cover parts of the board, so each of them drags the board too.
  DragOnPress(hero.Label1, hero);
  for (long i = 0; i <= 3; ++i) {
    DragOnPress(hero.ID(i), hero);
    DragOnPress(hero.Tou(i), hero);
  }
  for (long i = 0; i <= 1; ++i) HideOnClick(hero.Image1(i), hero);
  for (Control* list : HistoryLists(hero)) {
    list->events.mouseDown = [c, b, list](MouseButton, int, double, double) {
      RunUntrapped(*c, "Hero list MouseDown", [=] { Hero_SyncRows(*b, *list); });
    };
    list->events.dblClick = [c, b, list] {
      RunUntrapped(*c, "Hero list DblClick", [=] { Hero_OpenHand(*b, *list); });
    };
  }
}

}  // namespace varlemo
