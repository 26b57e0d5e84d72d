#pragma once

#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/event_loop.h"

namespace varlemo {

// The reconnect window: loaded hidden when the game link drops during a game; its timers make
// the attempts. Its own units are pixels.
struct ReconnectWindow : Form {
  ReconnectWindow() : Form("frmReconnect") {
    ScaleMode = ScaleUnits::Pixels;
    for (Control* c : {&lbReconnect, &lbTime, &pbReconnect, &pbCancel}) c->SetContainer(this);
    lbReconnect.Caption = "网络断开，需要重连吗？";
    lbTime.Caption = "30 秒后自动重连";
  }

  Control lbReconnect{ControlKind::Label, "lbReconnect"};  // the question
  Control lbTime{ControlKind::Label, "lbTime"};            // seconds to the first attempt
  Control pbReconnect{ControlKind::Image, "pbReconnect"};  // the attempts at once
  Control pbCancel{ControlKind::Image, "pbCancel"};        // give up
  // One second before the attempts start, then one attempt every three seconds.
  std::unique_ptr<Timer> TimerReconnect;  // the countdown, a second a tick
  std::unique_ptr<Timer> TimerCount;      // one attempt a tick

  int16_t ReconnectCountdown = 0;
  int16_t ReconnectTries = 0;
  // A TimerCount tick is running (it may wait for a proxy).
  bool AttemptRunning = false;
};

}  // namespace varlemo
