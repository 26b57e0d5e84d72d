#pragma once

#include <QImage>
#include <QRect>
#include <cstdlib>

namespace varlemo::e2e {

// Pixels whose grey levels lie this far apart differ to the eye.
constexpr int kVisibleGreyStep = 48;

// The share of the area's pixels that differ to the eye between two pictures.
inline double Changed(const QImage& before, const QImage& after, const QRect& area) {
  int changed = 0, n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x, ++n)
      changed += std::abs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > kVisibleGreyStep;
  return n == 0 ? 0 : static_cast<double>(changed) / n;
}

}  // namespace varlemo::e2e
