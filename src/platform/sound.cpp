/*
 * Turns hundredths of a decibel into the linear gain 10^(h/2000), clamped to 0..1.
 */
#include "platform/sound.h"

#include <algorithm>
#include <cmath>

namespace varlemo {

double GainOfHundredthsDb(long hundredths) {
  return std::clamp(std::pow(10.0, static_cast<double>(hundredths) / 2000.0), 0.0, 1.0);
}

}  // namespace varlemo
