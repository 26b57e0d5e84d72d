#pragma once

#include <array>
#include <cstdint>

#include "platform/control_set.h"
#include "platform/controls.h"
#include "windows/window_design.h"

namespace varlemo {

// The sound settings VosSet, borderless, its controls in pixels: four rows, each a label
// picture and a switch, and OK and Cancel.
struct SoundSettingsWindow : Form {
  SoundSettingsWindow() : Form("VosSet") {
    Caption = "音效设置";
    PixelWindow(*this, 3300, 4950);
    for (long i = 0; i <= 3; ++i) {
      Image1(i).SetContainer(this);
      Image1(i).Move(16, 40 + 56 * i, 91, 35);
    }
    Command2(0).SetContainer(this);
    for (long i = 0; i <= 1; ++i) Command1(i).SetContainer(this);
    Command1(0).Move(28, 264);
    Command1(1).Move(126, 264);
  }
  ControlSet<0, 3> Image1{ControlKind::Image, "Image1"};  // the rows' labels
  // The switches of music, system sound, effect sound and voice set; 1..3 grow at load.
  ControlArray<> Command2{ControlKind::Image, "Command2"};
  ControlSet<0, 1> Command1{ControlKind::Image, "Command1"};  // OK, Cancel
  // Per switch: -1 when pressed an odd number of times since the load or the last OK or
  // Cancel.
  std::array<int16_t, 4> ToggleChanged{};
};

}  // namespace varlemo
