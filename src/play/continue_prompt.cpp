/*
 * Shows what follows a finished hand: the score board, the two-line continue prompt, and the ready
 * countdown, stamped with the time of day when it starts.
 */
#include "play/continue_prompt.h"

#include "core/countdown_plate.h"
#include "core/status_lines.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "play/sheet_texts.h"
#include "windows/boards/boards.h"

namespace varlemo {
namespace {

constexpr int16_t kReadySeconds = 15;
// In robot mode the plate counts 5 seconds instead of 15.
constexpr int16_t kRobotReadySeconds = 5;

}  // namespace

void PlaceScoreBoard(Client& client, bool show) {
  PlaceScoreBoard(client, client.windows.boards, show);
}

void ShowContinuePrompt(Client& client) {
  TableState& s = client.state;
  SetStatusLine(client, 0, sheet::kContinuePrompt);
  // Clearing this pressed mark and NewHandReady lets a new continue press count.
  s.buttons.AnNiuPressed[2] = 0;
  s.login.NewHandReady = 0;
  SetStatusLine(client, 1, sheet::kStartsSoon);
}

void StartReadyCountdown(Client& client) {
  TableState& s = client.state;
  // A watcher gets neither the countdown nor the plate.
  if (s.login.WatchMode != 0) return;
  s.countdown.ReadyCountdownOn = true;
  s.countdown.ReadyStepTime = static_cast<float>(client.Loop().TimeOfDaySeconds());
  ShowCountdownPlate(client, s.robot.RobotMode == kTrue ? kRobotReadySeconds : kReadySeconds);
}

}  // namespace varlemo
