/*
 * Handles two boards. Score shows one hand's sheet, and Hero lists the hands played at the table.
 * Both load translucent with their picture, centred on the table window. Both are dragged by their
 * background, Hero also by its title and player labels, and either of their Image1 marks hides
 * them. Hero's five lists move together: a press selects the same row in the others, and a double
 * click loads that hand and shows Score.
 */
#include "media/score_boards.h"

#include <vector>

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/window_alpha.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "play/hand_history.h"
#include "windows/window_pictures.h"

namespace varlemo {
namespace {

// The window system moves the board with the mouse, as if its caption were dragged.
void DragOnPress(Control& control, Form& board) {
  // The handler holds a reference to board, so the board must outlive the control's handler; the
  // button and position arguments are ignored.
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

void CentreOnTableWindow(const Client& client, Form& window) {
  const Form& table = client.ui.MainForm;
  // For example, a table Width of 800 and a window Width of 300 give Left = table.Left + 250. A
  // window larger than the table gets a negative offset.
  window.Top = table.Top + (table.Height - window.Height) / 2;
  window.Left = table.Left + (table.Width - window.Width) / 2;
}

void Score_Form_Load(Client& client) {
  ScoreBoard& board = client.boards.Score;
  MakeDialogTranslucent(client.platform, board);
  LoadDesignPicture(client.pictures, board, "score_board");
  for (long i = 0; i <= 1; ++i) GiveHandCursor(client, board.Image1(i));
  CentreOnTableWindow(client, board);
}

void Hero_Form_Load(Client& client) {
  HeroBoard& hero = client.boards.Hero;
  MakeDialogTranslucent(client.platform, hero);
  LoadDesignPicture(client.pictures, hero, "history_board");
  hero.SetWindowState(WindowState::Normal);
  CentreOnTableWindow(client, hero);
  for (long i = 0; i <= 3; ++i) {
    Control& scores = hero.Grade(i);
    // An empty list is left alone, since its last index would be -1.
    if (!scores.items.empty()) scores.TopIndex = static_cast<int>(scores.items.size()) - 1;
  }
}

void Hero_SyncRows(Client& client, const Control& pressed) {
  const int row = pressed.ListIndex;
  for (Control* list : HistoryLists(client.boards.Hero)) {
    if (list == &pressed) continue;
    // The lists can differ in length. Row 4 pressed in Num, with a score list of three rows,
    // leaves that list unselected. A press with nothing selected (-1) clears all the others.
    const bool has = row >= 0 && static_cast<size_t>(row) < list->items.size();
    list->ListIndex = has ? row : -1;
  }
}

void Hero_OpenHand(Client& client, const Control& list) {
  // Row 0 is hand 1, and no selection (-1) passes 0. ToInt16 narrows the long sum.
  LoadHandRecord(client, ToInt16(list.ListIndex + 1L));
  ScoreBoard& board = client.boards.Score;
  board.Load();
  board.Visible = true;
  ++board.raiseRequests;
}

void InstallScoreBoards(Client& client) {
  Client* c = &client;
  ScoreBoard& score = client.boards.Score;
  score.onLoad = [c] { Score_Form_Load(*c); };
  DragOnPress(score, score);
  for (long i = 0; i <= 1; ++i) HideOnClick(score.Image1(i), score);

  HeroBoard& hero = client.boards.Hero;
  hero.onLoad = [c] { Hero_Form_Load(*c); };
  DragOnPress(hero, hero);
  DragOnPress(hero.Label1, hero);
  for (long i = 0; i <= 3; ++i) {
    DragOnPress(hero.ID(i), hero);
    DragOnPress(hero.Tou(i), hero);
  }
  for (long i = 0; i <= 1; ++i) HideOnClick(hero.Image1(i), hero);
  for (Control* list : HistoryLists(hero)) {
    // Each handler captures its own list pointer, so it acts on the list that got the event; the
    // lists belong to hero and must outlive these handlers.
    list->events.mouseDown = [c, list](MouseButton, int, double, double) {
      RunUntrapped(*c, "Hero list MouseDown", [=] { Hero_SyncRows(*c, *list); });
    };
    list->events.dblClick = [c, list] {
      RunUntrapped(*c, "Hero list DblClick", [=] { Hero_OpenHand(*c, *list); });
    };
  }
}

}  // namespace varlemo
