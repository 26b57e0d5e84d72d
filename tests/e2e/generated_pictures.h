#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdlib>

namespace varlemo::e2e {

// A picture as the build drew it beside the program (`path` under its pictures folder).
inline QImage GeneratedPicture(const QString& path) {
  return QImage(QFileInfo(TABLE_PROGRAM_PATH).dir().filePath("pictures/" + path))
      .convertToFormat(QImage::Format_ARGB32);
}

// How far the screen differs from a picture stretched over it, as the mean difference of a
// colour channel over the picture's opaque pixels; 255 when the picture has none.
inline double Difference(const QImage& screen, const QImage& picture) {
  const QImage stretched =
      picture.size() == screen.size()
          ? picture
          : picture.scaled(screen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double sum = 0;
  long count = 0;
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x) {
      const QRgb p = stretched.pixel(x, y);
      if (qAlpha(p) < 250) continue;
      const QRgb s = screen.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(s)) + std::abs(qGreen(p) - qGreen(s)) +
             std::abs(qBlue(p) - qBlue(s));
      ++count;
    }
  return count == 0 ? 255 : sum / (3.0 * count);
}

}  // namespace varlemo::e2e
