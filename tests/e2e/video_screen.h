#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QThread>
#include <string>

#include "video/stub_relay_process.h"

namespace varlemo::e2e {

inline bool WaitForRelay(video_test::StubRelayProcess& relay, const std::string& text, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!relay.Says(text)) {
    if (clock.elapsed() > ms) return false;
    QThread::msleep(50);
  }
  return true;
}

inline QImage Grab(const QRect& area) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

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
  const QImage first = Grab(area);
  QThread::msleep(300);
  const QImage second = Grab(area);
  return first != second && Colours(first) > 8 && Colours(second) > 8;
}

}  // namespace varlemo::e2e
