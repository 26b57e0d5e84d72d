#include "play/continue_prompt.h"

#include "core/countdown_plate.h"
#include "link/client.h"
#include "play/sheet_texts.h"

namespace varlemo {
namespace {

constexpr int16_t kReadySeconds = 15;

void ClearAndAdd(Control& list, const char* text) {
  list.items.clear();
  list.items.emplace_back(text);
}

}  // namespace

void PlaceScoreBoard(Client& client, bool show) {
  ScoreBoard& board = client.boards.Score;
  const TableControls& ui = client.ui;
  board.Load();
  board.Left = (ui.Pic1.Width - board.Width) / 2 + ui.MainForm.Left;
  board.Top = (ui.Pic1.Height - board.Height) / 2 + ui.MainForm.Top;
  if (show) board.Visible = true;
}

void ShowContinuePrompt(Client& client) {
  TableState& s = client.state;
  ClearAndAdd(client.ui.Sysmsg(0), sheet::kContinuePrompt);
  s.buttons.AnNiuPressed[2] = 0;
  s.login.NewHandReady = 0;
  ClearAndAdd(client.ui.Sysmsg(1), sheet::kStartsSoon);
}

void StartReadyCountdown(Client& client) {
  TableState& s = client.state;
  if (s.login.WatchMode != 0) return;
  s.countdown.ReadyCountdownOn = true;
  client.link.ReadyStepTime = static_cast<float>(client.Loop().TimeOfDaySeconds());
  ShowCountdownPlate(client, kReadySeconds);
}

}  // namespace varlemo
