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

// An icon whose one directory entry lists a `listed` x `listed` picture and holds the PNG.
inline std::string IconHoldingPng(const std::string& png, int listed = 16) {
  std::string icon;
  auto put16 = [&](unsigned v) {
    icon += static_cast<char>(v & 0xFF), icon += static_cast<char>(v >> 8);
  };
  auto put32 = [&](unsigned v) { put16(v & 0xFFFF), put16(v >> 16); };
  put16(0), put16(1), put16(1);  // reserved, an icon, one entry
  icon += static_cast<char>(listed), icon += static_cast<char>(listed);
  icon += '\0', icon += '\0';  // colours, reserved
  put16(1), put16(32);         // planes, bits
  put32(static_cast<unsigned>(png.size())), put32(6 + 16);
  return icon + png;
}

}  // namespace varlemo::testing
