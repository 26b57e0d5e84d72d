#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/frame_codec.h"

namespace stub {

// Bytes placed at an offset of a frame. Text is zero-terminated when matched.
struct Payload {
  size_t offset = 0;
  std::vector<uint8_t> bytes;
  bool text = false;
};

// The fields of a frame as a scenario gives them. When sending, what is not given is 0;
// when matching, only what is given is compared.
struct FrameFields {
  std::optional<int> cmd;  // bytes 2-3
  std::optional<int> spare, seat, aux;
  std::array<std::optional<int>, 4> values;  // 16-bit words at 8..15
  std::optional<std::array<int, 2>> session;
  std::vector<Payload> payloads;
};

// Builds a frame with the project's codec; `count` is added to value(0).
varlemo::Frame BuildFrame(const FrameFields& fields, int count = 0);
// Empty when the frame matches, else what differs.
std::string Mismatch(const FrameFields& fields, const varlemo::Frame& frame);
// One line describing a frame as read off the wire.
std::string Describe(const varlemo::Frame& frame);
std::string Describe(const FrameFields& fields);

}  // namespace stub
