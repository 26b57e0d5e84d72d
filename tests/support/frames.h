#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "link/packet_codec.h"

namespace varlemo::testing {

// A server frame built with the codec itself, plus payload bytes at given offsets.
inline Frame ServerFrame(int16_t itype, uint8_t seat, std::initializer_list<int16_t> values = {},
                         std::vector<std::pair<size_t, std::vector<uint8_t>>> payload = {},
                         std::array<uint8_t, 2> session = {0, 0}) {
  MsgInfo info;
  info.itype = itype;
  info.seat = seat;
  int i = 0;
  for (int16_t v : values) info.value[i++] = v;
  Checked<uint8_t, 0, 1> sessionBytes;
  sessionBytes[0] = session[0];
  sessionBytes[1] = session[1];
  Frame frame;
  EncodeFrame(info, "", sessionBytes, frame);
  for (auto& [offset, bytes] : payload)
    for (size_t k = 0; k < bytes.size(); ++k) frame.at(offset + k) = bytes[k];
  return frame;
}

// Appends a frame to a ring as the data-arrival handler does.
inline void Arrive(ByteRing& ring, const Frame& frame) {
  ring.Push(frame);
}

}  // namespace varlemo::testing
