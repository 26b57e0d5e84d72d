#pragma once

#include <cstdio>
#include <string>

namespace varlemo {

// A number as the boards and labels write it: the shortest decimal form with up to 15
// significant digits, no grouping, "-" in front when negative; very large or small values
// in exponent form ("1.5E+18").
inline std::string NumberText(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return buffer;
}

}  // namespace varlemo
