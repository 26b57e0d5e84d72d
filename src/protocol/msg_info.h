#pragma once

#include <cstdint>

#include "platform/client_error.h"

namespace varlemo {

// One message the client sends: the command, the seat and the values of its frame. What the
// server sends comes in as typed messages (protocol/server_messages.h).
struct MsgInfo {
  int16_t itype = 0;              // the command number
  uint8_t spare = 0;              // the spare byte
  uint8_t seat = 0;               // the seat bits
  uint8_t aux = 0;                // the auxiliary byte
  Checked<int16_t, 0, 11> value;  // tiles, seats or scores, by command
  int16_t extra = 0;              // a deal's leading value byte
  bool operator==(const MsgInfo&) const = default;
};

}  // namespace varlemo
