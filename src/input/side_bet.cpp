/*
 * Runs the side-bet prompt. OpenSideBetPrompt shows the dealer-bet picture for the own seat's role
 * with Image3 and Image4 and starts Timer1, whose ticks count down and colour the number. A dealer
 * bet and a run can both be taken, each sending its own side-bet message and hiding its picture,
 * and the prompt closes once neither is left. Image3, or the count reaching zero, sends the no-bet
 * value and hides everything. Each handler runs through RunUntrapped under its own name.
 */
#include "input/side_bet.h"

#include <string>

#include "core/countdown_plate.h"
#include "core/lobby_exit.h"
#include "core/sound.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "platform/int_math.h"
#include "protocol/client_frames.h"

namespace varlemo {
namespace {

// What value(1) of the side-bet message says.
constexpr int16_t kNoBet = 0;
constexpr int16_t kOnTheDealer = 1;  // squat or pull: the same bid
constexpr int16_t kRun = 2;
constexpr int16_t kLastSeconds = 5;  // red, with the alert
constexpr long kFullVolume = 3000;

void SendBet(Client& client, int16_t bid) {
  SendGameMessage(client, SideBetMessage(client.state.custom[0].seat, bid));
}

void HideAndDisable(Control& picture) {
  picture.Visible = false;
  picture.Enabled = false;
}

// Stops the ticks and hides Number and Time_Img; the bet pictures are left as they are.
void StopCountdown(Client& client) {
  client.Timer1->SetEnabled(false);
  client.ui.Number.Visible = false;
  client.ui.Time_Img.Visible = false;
}

// No bet is left to take but the pass: the prompt goes away.
void ClosePrompt(Client& client) {
  HideAndDisable(client.ui.Image3);
  StopCountdown(client);
}

// A bet on the dealer (squat or pull) was taken; running may still follow.
void BetOnTheDealer(Client& client, Control& picture) {
  HideAndDisable(picture);
  // If Image4 is already hidden, the run was taken, so nothing but the pass is left.
  if (!client.ui.Image4.Visible) ClosePrompt(client);
  SendBet(client, kOnTheDealer);
}

}  // namespace

void OpenSideBetPrompt(Client& client, bool ownSeatDeals) {
  TableControls& ui = client.ui;
  // A dealing own seat gets Image1, otherwise Image2; the other picture stays as it was.
  Control& onTheDealer = ownSeatDeals ? ui.Image1 : ui.Image2;
  for (Control* picture : {&onTheDealer, &ui.Image3, &ui.Image4}) picture->Visible = true;
  onTheDealer.Enabled = true;
  ui.Image3.Enabled = true;
  ui.Image4.Enabled = true;
  client.Timer1->SetEnabled(true);
  ShowCountdownPlate(client, client.state.countdown.TurnSeconds);
}

void Image1_Click(Client& client) {
  RunUntrapped(client, "Image1_Click", [&] { BetOnTheDealer(client, client.ui.Image1); });
}

void Image2_Click(Client& client) {
  RunUntrapped(client, "Image2_Click", [&] { BetOnTheDealer(client, client.ui.Image2); });
}

void Image3_Click(Client& client) {
  RunUntrapped(client, "Image3_Click", [&] {
    TableControls& ui = client.ui;
    for (Control* picture : {&ui.Image1, &ui.Image2, &ui.Image3}) HideAndDisable(*picture);
    ui.Image4.Visible = false;
    SendBet(client, kNoBet);
    StopCountdown(client);
  });
}

void Image4_Click(Client& client) {
  RunUntrapped(client, "Image4_Click", [&] {
    TableControls& ui = client.ui;
    HideAndDisable(ui.Image4);
    // Closes only when the dealer bet was taken too; otherwise the prompt stays open for it.
    if (!ui.Image1.Visible && !ui.Image2.Visible) ClosePrompt(client);
    SendBet(client, kRun);
  });
}

void Timer1_Timer(Client& client) {
  RunUntrapped(client, "Timer1_Timer", [&] {
    TableControls& ui = client.ui;
    int16_t& seconds = client.state.countdown.CountdownSeconds;
    // Decrements first: a count of 6 shows 5 and already turns red with the alert.
    seconds = ToInt16(seconds - 1L);
    if (seconds >= 0) ui.Number.Caption = std::to_string(seconds);
    if (seconds <= kLastSeconds) {
      if (client.sound.SoundOn == kTrue) {
        PlayWave(client, client.sound.SoundFiles[SndAlert], 0);
        SetWaveVolume(client, kFullVolume);
      }
      ui.Number.ForeColor = kColorRed;
    } else {
      ui.Number.ForeColor = kColorGreen;
    }
    // At zero the four pictures are hidden, the no-bet value is sent and StopCountdown disables
    // Timer1.
    if (seconds <= 0) {
      for (Control* picture : {&ui.Image1, &ui.Image2, &ui.Image3, &ui.Image4})
        picture->Visible = false;
      SendBet(client, kNoBet);
      StopCountdown(client);
    }
  });
}

void InstallSideBetEvents(Client& client) {
  // The handlers hold a raw pointer, so the Client must outlive its controls and Timer1.
  Client* c = &client;
  TableControls& ui = client.ui;
  ui.Image1.events.click = [c] { Image1_Click(*c); };
  ui.Image2.events.click = [c] { Image2_Click(*c); };
  ui.Image3.events.click = [c] { Image3_Click(*c); };
  ui.Image4.events.click = [c] { Image4_Click(*c); };
  client.Timer1->onTimer = [c] { Timer1_Timer(*c); };
}

}  // namespace varlemo
