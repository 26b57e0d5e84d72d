#pragma once

#include <cstdint>

#include "platform/client_error.h"

namespace varlemo {

// One message as the client handles it: the command, the seat and the values of a frame.
struct MsgInfo {
  int16_t itype = 0;
  uint8_t spare = 0;
  uint8_t seat = 0;
  uint8_t aux = 0;
  Checked<int16_t, 0, 11> value;
  int16_t extra = 0;
  bool operator==(const MsgInfo&) const = default;
};

}  // namespace varlemo
