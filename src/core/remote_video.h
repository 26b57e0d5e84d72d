#pragma once

#include <cstdint>
#include <vector>

#include "platform/client_error.h"
#include "platform/controls.h"

namespace varlemo {

// The video of the remote seats 1..3: per seat its frame counter, whether the player blocked
// it, whether its first frame has come, its last frame, and its video window.
struct RemoteVideo {
  Checked<int32_t, 1, 3> FrameCounter;
  Checked<int16_t, 1, 3> VideoBlocked;
  Checked<int16_t, 1, 3> VideoStarted;
  std::vector<uint8_t> LastFrame1;
  std::vector<uint8_t> LastFrame2;
  std::vector<uint8_t> LastFrame3;
  Form frm_Remote1{"frm_Remote1"};
  Form frm_Remote2{"frm_Remote2"};
  Form frm_Remote3{"frm_Remote3"};

  Form& RemoteWindow(long seat) {
    switch (seat) {
      case 1:
        return frm_Remote1;
      case 2:
        return frm_Remote2;
      case 3:
        return frm_Remote3;
      default:
        ThrowIndexError("frm_Remote", seat, 1, 3);
    }
  }
};

}  // namespace varlemo
