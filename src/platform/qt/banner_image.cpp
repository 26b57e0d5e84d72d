/*
 * Tells, before decoding, how many pixels an image will decode to, so that a page's pixel budget
 * can refuse it. Most formats take the size QImageReader reads from the header; icons and cursors
 * are parsed by hand from their directory and entries. DecodeWithin charges the budget with that
 * size, decodes, drops any result larger than what was charged, and scales what is left to fit the
 * view.
 */
#include "platform/qt/banner_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

namespace varlemo::qt {
namespace {

// Formats whose header states exactly the size the reader decodes to.
bool HeaderStatesDecodedSize(const QByteArray& format) {
  static const QByteArray kFormats[] = {"png", "jpeg", "jpg", "gif", "bmp",
                                        "pbm", "pgm",  "ppm", "xbm", "xpm"};
  // Compared with the lower-cased format name the reader detects from the bytes.
  return std::find(std::begin(kFormats), std::end(kFormats), format) != std::end(kFormats);
}

quint32 Little32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 Little16(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The largest entry of an icon or cursor: a PNG entry by its own header, a bitmap entry by
// the larger of its directory's size and its bitmap header's.
std::optional<QSize> IconSize(const QByteArray& bytes) {
  constexpr qsizetype kHeader = 6, kEntry = 16, kBitmapHeader = 12;
  if (bytes.size() < kHeader) return std::nullopt;
  // Six header bytes with the entry count at offset 4, then 16 bytes per entry.
  const int count = Little16(bytes, 4);
  if (count == 0 || bytes.size() < kHeader + count * kEntry) return std::nullopt;
  static const QByteArray kPng("\x89PNG\r\n\x1a\n", 8);
  QSize largest;
  for (int i = 0; i < count; ++i) {
    const qsizetype entry = kHeader + i * kEntry;
    const int listedWidth = static_cast<unsigned char>(bytes[entry]);
    const int listedHeight = static_cast<unsigned char>(bytes[entry + 1]);
    // A listed 0 stands for 256: bytes 0 and 0 list 256 × 256.
    QSize size(listedWidth == 0 ? 256 : listedWidth, listedHeight == 0 ? 256 : listedHeight);
    const quint32 offset = Little32(bytes, entry + 12);
    if (offset > static_cast<quint32>(bytes.size())) continue;  // the reader cannot read it
    const QByteArray data = bytes.mid(offset);
    if (data.startsWith(kPng)) {
      if (data.size() < 24) continue;
      // Width and height sit big-endian at bytes 16 and 20, after the 8-byte signature and the
      // first chunk's length and type, each capped at 2^30.
      size = QSize(static_cast<int>(
                       std::min<quint32>(qFromBigEndian<quint32>(data.constData() + 16), 1u << 30)),
                   static_cast<int>(std::min<quint32>(
                       qFromBigEndian<quint32>(data.constData() + 20), 1u << 30)));
    } else if (data.size() >= kBitmapHeader) {
      // A bitmap's height counts its mask as well.
      const auto width = static_cast<qint32>(Little32(data, 4));
      // A 32 × 32 entry with its mask stores height 64, counted as 32; abs taken in 64 bits also
      // handles a negative height.
      const auto height = static_cast<qint32>(Little32(data, 8));
      const auto magnitude = [](qint32 v) {
        return std::min<qint64>(std::abs(qint64{v}), 1 << 30);
      };
      size = size.expandedTo(
          QSize(static_cast<int>(magnitude(width)), static_cast<int>(magnitude(height) / 2)));
    }
    // Areas are multiplied in 64 bits, since two capped sides can multiply past int.
    if (static_cast<qint64>(size.width()) * size.height() >
        static_cast<qint64>(largest.width()) * largest.height())
      largest = size;
  }
  if (!largest.isValid() || largest.isEmpty()) return std::nullopt;
  return largest;
}

}  // namespace

std::optional<QSize> DecodedImageSize(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  const QByteArray format = reader.format().toLower();
  // Icons skip the header check: their directory may name a smaller picture than an entry holds.
  if (format == "ico" || format == "cur") return IconSize(bytes);
  if (!HeaderStatesDecodedSize(format)) return std::nullopt;
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return std::nullopt;
  return size;
}

QImage DecodeWithin(const QByteArray& bytes, QSize view, qint64& budget) {
  const std::optional<QSize> size = DecodedImageSize(bytes);
  if (!size) return {};
  const qint64 pixels = static_cast<qint64>(size->width()) * size->height();
  // An 800 × 600 image from a budget of 1000000 leaves 520000; the charge stays even if decoding
  // then fails.
  if (pixels > budget) return {};
  budget -= pixels;
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QImage image = reader.read();
  // Whatever the reader made of it, no more than was charged is kept.
  if (image.isNull() || image.width() > size->width() || image.height() > size->height()) return {};
  if (image.width() > view.width() || image.height() > view.height())
    image = image.scaled(view, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

}  // namespace varlemo::qt
