#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string>

namespace varlemo::testing {

// A blank 5600 x 5600 picture as a PNG of a few kilobytes: small on the wire, over 30 million
// pixels once decoded. Empty if it could not be made.
inline std::string HugeBlankPng() {
  QImage huge(5600, 5600, QImage::Format_Mono);
  huge.fill(0);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!huge.save(&buffer, "PNG")) return {};
  return png.toStdString();
}

}  // namespace varlemo::testing
