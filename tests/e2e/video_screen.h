#pragma once

#include <QImage>
#include <QSet>
#include <QThread>

#include "video/stub_relay_process.h"
#include "x_screen.h"

namespace varlemo::e2e {

// Distinct colours in the picture: a blank or single-colour area has one or two.
inline int Colours(const QImage& image) {
  QSet<QRgb> seen;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// Whether the area shows a moving picture: two looks a moment apart differ and each holds
// a picture.
inline bool Moving(const QRect& area) {
  const QImage first = GrabScreen(area);
  QThread::msleep(300);
  const QImage second = GrabScreen(area);
  return first != second && Colours(first) > 8 && Colours(second) > 8;
}

}  // namespace varlemo::e2e
