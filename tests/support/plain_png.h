#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string>

namespace varlemo::testing {

// A picture of one colour as a PNG file's bytes.
inline std::string PngOf(int width, int height, Qt::GlobalColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png.toStdString();
}

}  // namespace varlemo::testing
