#pragma once

#include <cmath>
#include <cstdint>

#include "platform/client_error.h"

namespace varlemo {

// Design values stored in 16-bit fields round half to even (37.5 -> 38, 36.5 -> 36).
inline int16_t RoundHalfEven16(double v) {
  return ToInt16(std::lrint(std::nearbyint(v)));
}

// Integer division that truncates toward zero (7 \ -2 is -3).
inline long IntDiv(long a, long b) {
  if (b == 0) throw ClientError("division by zero");
  return a / b;
}

// The remainder of that division: it keeps the dividend's sign (-7 Mod 2 is -1).
inline long ModKeepSign(long a, long b) {
  if (b == 0) throw ClientError("division by zero");
  return a % b;
}

// Flags travel as 16-bit integers: -1 true, 0 false.
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;
inline int16_t Flag16(bool b) {
  return b ? kTrue : kFalse;
}

}  // namespace varlemo
