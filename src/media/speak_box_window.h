#pragma once

#include <cstdint>
#include <memory>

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

}  // namespace varlemo
