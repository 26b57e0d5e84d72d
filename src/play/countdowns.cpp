#include "play/countdowns.h"

#include <string>

#include "core/ignore_errors.h"
#include "core/seat_reset.h"
#include "core/sound.h"
#include "core/table_reset.h"
#include "link/buffer_reset.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "protocol/client_frames.h"
#include "windows/boards/last_hand_sheets.h"

namespace varlemo {
namespace {

constexpr float kSecondsPerDay = 86400.0f;

float TimeOfDay(Client& client) {
  return static_cast<float>(client.Loop().TimeOfDaySeconds());
}

// Countdowns step once a second by the time of day; past midnight the day wraps.
bool SecondPassed(float now, float last) {
  float elapsed = now - last;
  if (elapsed < 0) elapsed += kSecondsPerDay;
  return elapsed >= 1.0f;
}

// Whether a running countdown of a logged-in table is due for its next second; when it is,
// the second starts now.
bool NextSecondDue(Client& client, bool running, float& stepTime) {
  const float now = TimeOfDay(client);
  if (client.state.login.LoginOK == 0 || !running || !SecondPassed(now, stepTime)) return false;
  stepTime = now;
  return true;
}

// Shows the seconds left, red for the last five.
void ShowSeconds(Client& client) {
  Control& number = client.ui.Number;
  number.Caption = std::to_string(client.state.countdown.CountdownSeconds);
  number.ForeColor = client.state.countdown.CountdownSeconds < 6 ? kColorRed : kColorGreen;
}

void HideCountdown(Client& client) {
  client.ui.Time_Img.Visible = false;
  client.ui.Number.Visible = false;
}

// The player let the turn run out: count it, press the boss key after too many in a row,
// and play automatically when the own seat holds tiles.
void TurnTimedOut(Client& client) {
  TableState& s = client.state;
  Platform& p = client.platform;
  s.claim.ActionPhase = 3;
  if (s.countdown.BossMode == 0) {
    IgnoreErrors(p, "time-out count",
                 [&] { s.countdown.TimeoutCount = ToInt16(s.countdown.TimeoutCount + 1L); });
    if (s.countdown.TimeoutLimit > 0 && s.countdown.TimeoutCount >= s.countdown.TimeoutLimit)
      IgnoreErrors(p, "boss key", [&] { client.tablePorts.bossKey(); });
  }
  HideCountdown(client);
  s.countdown.CountdownSeconds = s.countdown.TurnSeconds;
  s.countdown.TurnCountdownOn = false;
  if (s.custom[0].handCount > 0)
    IgnoreErrors(p, "turn time-out", [&] { client.tablePorts.turnTimedOut(); });
}

// The next hand is due: reset the table unless the player already did, then send ready.
void ReadyExpired(Client& client) {
  TableState& s = client.state;
  Platform& p = client.platform;
  HideCountdown(client);
  // Ready by the clock takes the last hand's sheets away as the continue button does.
  IgnoreErrors(p, "last hand's sheets", [&] { HideLastHandSheets(client.windows.boards); });
  client.ui.Label3.Visible = false;
  if (s.login.NewHandReady == 0) {
    IgnoreErrors(p, "start button", [&] {
      LoadResPicture(client.pictures, client.ui.AnNiu(2), ResId(client.images.ResButton[6]));
    });
    s.buttons.AnNiuPressed[2] = -1;
    IgnoreErrors(p, "ResetHand", [&] { ResetHand(client); });
    IgnoreErrors(p, "ResetTable", [&] { ResetTable(client); });
    IgnoreErrors(p, "ResetSeatsAndBuffers", [&] { ResetSeatsAndBuffers(client); });
    s.login.NewHandReady = -1;
  }
  IgnoreErrors(p, "ready message",
               [&] { SendGameMessage(client, ReadyMessage(s.custom[0].seat)); });
  s.countdown.ReadyCountdownOn = false;
}

}  // namespace

void TurnCountdownStep(Client& client) {
  TableState& s = client.state;
  if (!NextSecondDue(client, s.countdown.TurnCountdownOn, s.countdown.TurnStepTime)) return;
  if (s.countdown.CountdownSeconds > 0) {
    --s.countdown.CountdownSeconds;
    ShowSeconds(client);
    if (s.countdown.CountdownSeconds < 6 && client.sound.SoundOn == -1) {
      IgnoreErrors(client.platform, "PlayWave",
                   [&] { PlayWave(client, client.sound.SoundFiles[SndAlert], 0); });
      IgnoreErrors(client.platform, "SetWaveVolume", [&] { SetWaveVolume(client, 3000); });
    }
  } else if (s.claim.ActionPhase < 2) {
    TurnTimedOut(client);
  }
}

void ReadyCountdownStep(Client& client) {
  TableState& s = client.state;
  if (!NextSecondDue(client, s.countdown.ReadyCountdownOn, s.countdown.ReadyStepTime)) return;
  if (s.countdown.CountdownSeconds > 0) {
    --s.countdown.CountdownSeconds;
    ShowSeconds(client);
  } else {
    ReadyExpired(client);
  }
}

}  // namespace varlemo
