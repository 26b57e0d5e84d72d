#pragma once

#include <cstdint>

#include "core/table_state.h"
#include "platform/int_math.h"

namespace varlemo {

// A design Left or Width of the 1024 x 768 table times ScaleX, in single precision and
// unrounded: controls may stand at fractional pixels.
inline double ScaledX(const TableState& s, double v) {
  return static_cast<float>(v) * s.ScaleX;
}
// A design Top or Height times ScaleY.
inline double ScaledY(const TableState& s, double v) {
  return static_cast<float>(v) * s.ScaleY;
}

// Scaled design values kept in 16-bit fields: the nearest whole pixel, halves to even.
inline int16_t StoredX(const TableState& s, double v) {
  return RoundHalfEven16(ScaledX(s, v));
}
inline int16_t StoredY(const TableState& s, double v) {
  return RoundHalfEven16(ScaledY(s, v));
}

}  // namespace varlemo
