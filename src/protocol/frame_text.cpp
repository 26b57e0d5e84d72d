#include "protocol/frame_text.h"

#include "platform/gbk.h"

namespace varlemo {
namespace {

constexpr uint8_t kLeadByte = 0x80;

// One character of the wire text as the code page converts it; a zero byte ending a pair
// is no part of it.
std::string Character(const Frame& frame, size_t at, size_t bytes) {
  std::string raw;
  for (size_t k = at; k < at + bytes; ++k)
    if (frame.at(k) != 0) raw += static_cast<char>(frame.at(k));
  return GbkToUtf8(raw);
}

}  // namespace

std::string SingleByteText(const Frame& frame, size_t offset, size_t length) {
  std::string raw;
  for (size_t k = offset; k < offset + length && frame.at(k) != 0; ++k)
    raw += static_cast<char>(frame.at(k));
  return GbkToUtf8(raw);
}

std::string MixedText(const Frame& frame, size_t offset, size_t length) {
  std::string text;
  const size_t end = offset + length;
  size_t k = offset;
  while (k < end && frame.at(k) != 0) {
    const size_t bytes = frame.at(k) >= kLeadByte && k + 1 < end ? 2 : 1;
    text += Character(frame, k, bytes);
    k += bytes;
  }
  return text;
}

std::string PairText(const Frame& frame, size_t offset, size_t characters) {
  std::string text;
  for (size_t k = offset; k < offset + 2 * characters && frame.at(k) != 0; k += 2)
    text += Character(frame, k, 2);
  return text;
}

}  // namespace varlemo
