#pragma once

#include "platform/controls.h"

namespace varlemo {

// The table window and the controls on its table picture.
struct TableControls {
  Form MainForm{"MainForm"};
  Control Pic1{ControlKind::PictureBox, "Pic1"};
  // The 144 tile images, one per physical tile for the whole hand.
  ControlArray<> MJ_Image{ControlKind::Image, "MJ_Image"};

  TableControls() {
    Pic1.SetContainer(&MainForm);
    MJ_Image(0).SetContainer(&Pic1);
  }
};

}  // namespace varlemo
