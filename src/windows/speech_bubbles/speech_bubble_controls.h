#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/event_loop.h"

namespace varlemo {

// A speech bubble beside one seat: a borderless window shaped like its picture, with the
// phrase printed inside, that fades in, stays and fades out. One is made per seat at run
// time; its caption is the same for all, its tag names the seat once it is shaped.
struct SpeakBoxWindow : Form {
  SpeakBoxWindow() : Form("frmSpeakBox") {
    Caption = "speakbox";
    BackColor = kKeyBackColor;
    Width = 9495;
    Height = 8490;
    for (long k = 0; k <= 3; ++k) {
      imgSpeakBox(k).SetContainer(this);
      imgSpeakBox(k).Visible = false;
    }
    picSplash.SetContainer(this);
    picSplash.Visible = false;
    picSplash.BackColor = kKeyBackColor;
    labPhrase.SetContainer(this);
    labPhrase.Width = 2100;
    labPhrase.Height = 750;
    labPhrase.BackTransparent = true;
    labPhrase.font = Font{"宋体", 10.5};
  }

  // The colour the picture's transparent surround shows in.
  static constexpr uint32_t kKeyBackColor = 0xE0E0E0;

  // The bubble pictures of the four seats (own, left, opposite, right).
  ControlSet<0, 3> imgSpeakBox{ControlKind::Image, "imgSpeakBox"};
  // Takes a picture at its natural size while the window is shaped.
  Control picSplash{ControlKind::PictureBox, "picSplash"};
  Control labPhrase{ControlKind::Label, "labPhrase"};  // the phrase
  std::unique_ptr<Timer> tmrFadeIn;                    // a step of the fade in, stay and fade out

  // The last showMe: the seat, the peak alpha (lowered while fading out), the rise and the
  // fall per tick, how far the level rises past the peak before the fall; and the level.
  int16_t seat = 0;
  int16_t perc = 0;
  int16_t fadeIn = 0;
  int16_t fadeOut = 0;
  int16_t showTime = 0;
  int16_t fadeLevel = 0;
};

// The speech-bubble windows beside the seats (a seat is a RelPos), which the incoming chat
// shows, leaving the table closes and the table window's resize hides and settles. WireClient
// fills them with the bubbles' procedures (speech_bubbles.h); a test puts recorders here.
struct SpeechBubblePorts {
  // Creates the seat's bubble window unless it exists.
  std::function<void(int16_t seat)> create = [](int16_t) {};
  // Shows the phrase in the seat's bubble with the given fade values.
  std::function<void(int16_t seat, const std::string& phrase, int16_t perc, int16_t fadeIn,
                     int16_t fadeOut, int32_t showTime)>
      show = [](int16_t, const std::string&, int16_t, int16_t, int16_t, int32_t) {};
  // Closes every bubble window.
  std::function<void()> closeAll = [] {};
  // Hides every open bubble window (the table window was minimised).
  std::function<void()> hideAll = [] {};
  // Stops each open bubble's fade, makes it fully transparent, hides it and puts it topmost
  // (the table window came back after a hand had started).
  std::function<void()> settleAll = [] {};
};

}  // namespace varlemo
