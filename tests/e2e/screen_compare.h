#pragma once

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <utility>

#include "x_screen.h"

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

// Takes pictures, starting from `first`, until `done` holds for one or the time is up; the
// last picture.
template <typename Shoot, typename Done>
QImage ShootUntil(QImage first, Shoot shoot, Done done, int milliseconds) {
  QImage shot = std::move(first);
  if (!done(shot)) WaitUntil([&] { return done(shot = shoot()); }, milliseconds);
  return shot;
}

}  // namespace varlemo::e2e
