/*
 * Narrows values to fixed widths, throwing ClientError with the value and its range when a value
 * does not fit, instead of letting the cast wrap.
 */
#include "platform/client_error.h"

namespace varlemo {

void ThrowIndexError(const char* what, long index, long lo, long hi) {
  // Example: ToByte(300) throws "byte value 300 outside 0..255".
  throw ClientError(std::string(what) + " " + std::to_string(index) + " outside " +
                    std::to_string(lo) + ".." + std::to_string(hi));
}

int16_t ToInt16(long v) {
  if (v < INT16_MIN || v > INT16_MAX) ThrowIndexError("16-bit value", v, INT16_MIN, INT16_MAX);
  return static_cast<int16_t>(v);
}

int32_t ToInt32(long long v) {
  if (v < INT32_MIN || v > INT32_MAX) throw ClientError("32-bit overflow: " + std::to_string(v));
  return static_cast<int32_t>(v);
}

uint8_t ToByte(long v) {
  if (v < 0 || v > 255) ThrowIndexError("byte value", v, 0, 255);
  return static_cast<uint8_t>(v);
}

}  // namespace varlemo
