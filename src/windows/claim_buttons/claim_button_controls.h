#pragma once

#include "platform/control_set.h"
#include "platform/controls.h"

namespace varlemo {

// The five claim buttons (chi, peng, kong, hu, pass) and the chi and kong option thumbnails, on
// the table picture Pic1. Their places are pixels of the 1024 x 768 design.
struct ClaimButtonControls {
  ControlArray<> Operation{ControlKind::Image, "Operation"};  // claim buttons
  ControlSet<0, 5> Chi{ControlKind::Image, "Chi"};            // chi thumbnails
  ControlSet<0, 4> Gang{ControlKind::Image, "Gang"};          // kong thumbnails
};

}  // namespace varlemo
