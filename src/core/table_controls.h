#pragma once

#include "platform/controls.h"

namespace varlemo {

// The table window and the controls on its table picture.
struct TableControls {
  Form MainForm{"MainForm"};
  Control Pic1{ControlKind::PictureBox, "Pic1"};
  // The 144 tile images, one per physical tile for the whole hand.
  ControlArray<> MJ_Image{ControlKind::Image, "MJ_Image"};
  // The nine command buttons, grown at start-up; 1 is the chat log, 2 start or continue.
  ControlArray<> AnNiu{ControlKind::Image, "AnNiu"};
  // The countdown plate and its seconds.
  Control Time_Img{ControlKind::Image, "Time_Img"};
  Control Number{ControlKind::Label, "Number"};
  // The two status lines under the table, one line each.
  ControlArray<> Sysmsg{ControlKind::ListBox, "Sysmsg"};
  // The claim bubbles of the other seats, their speech pictures and the claim word.
  ControlArray<> Speak{ControlKind::Image, "Speak"};
  ControlArray<> tsSpeak{ControlKind::Image, "tsSpeak"};
  Control Words{ControlKind::Image, "Words"};

  TableControls() {
    Pic1.SetContainer(&MainForm);
    for (Control* c :
         {&MJ_Image(0), &AnNiu(0), &Time_Img, &Number, &Sysmsg(0), &Speak(0), &tsSpeak(0), &Words})
      c->SetContainer(&Pic1);
    // The window design holds these arrays in full.
    Sysmsg.Load(1);
    for (int i = 1; i <= 2; ++i) {
      Speak.Load(i);
      tsSpeak.Load(i);
    }
  }
};

}  // namespace varlemo
