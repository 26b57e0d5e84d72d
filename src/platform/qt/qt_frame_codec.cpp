/*
 * Converts between the client's BMP VideoFrame, QImage and JPEG bytes. ImageOfFrame and
 * FrameOfImage copy packed RGB888 rows between the frame's buffer and the image's scan lines.
 * FrameToJpeg and JpegToFrame chain those with Qt's JPEG codec. JpegToFrame checks the bytes'
 * length, marker and header size before anything is decoded.
 */
#include "platform/qt/qt_frame_codec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstring>

#include "platform/client_error.h"
#include "platform/relay_codec.h"

namespace varlemo::qt {

QImage ImageOfFrame(const VideoFrame& frame) {
  const std::optional<RgbPixels> pixels = DecodeBmpFrame(frame);
  if (!pixels) return {};
  const int w = pixels->size.width, h = pixels->size.height;
  QImage image(w, h, QImage::Format_RGB888);
  // QImage scan lines are padded to 4 bytes, so rows are copied one by one: a width of 3 packs 9
  // bytes per row, while each scan line holds 12.
  for (int y = 0; y < h; ++y)
    std::memcpy(image.scanLine(y), pixels->rgb.data() + static_cast<size_t>(y) * w * 3,
                static_cast<size_t>(w) * 3);
  return image;
}

VideoFrame FrameOfImage(const QImage& image) {
  // Any input format becomes RGB888 here; a null input stays null and is refused below.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull() || rgb.width() > kMaxFrameWidth || rgb.height() > kMaxFrameHeight)
    throw ClientError("picture too large for a video frame");
  RgbPixels pixels{{rgb.width(), rgb.height()}, {}};
  const size_t row = static_cast<size_t>(rgb.width()) * 3;
  pixels.rgb.resize(row * static_cast<size_t>(rgb.height()));
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(pixels.rgb.data() + row * static_cast<size_t>(y), rgb.constScanLine(y), row);
  return EncodeBmpFrame(pixels);
}

std::vector<uint8_t> EncodeJpeg(const QImage& image, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "JPG", quality)) throw ClientError("a picture did not encode as JPEG");
  // The encoded bytes are copied out of the QByteArray into the returned vector.
  return {bytes.begin(), bytes.end()};
}

std::optional<std::vector<uint8_t>> FrameToJpeg(const VideoFrame& frame) {
  const QImage image = ImageOfFrame(frame);
  if (image.isNull()) return std::nullopt;
  return EncodeJpeg(image);
}

std::optional<VideoFrame> JpegToFrame(const std::vector<uint8_t>& jpeg, std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<VideoFrame> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (jpeg.size() > kMaxRelayFrame) return refuse("over 1 MiB");
  // A JPEG starts with the start-of-image marker 0xFF 0xD8.
  if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return refuse("not a JPEG");
  // fromRawData does not copy, so the buffer reads the caller's vector directly.
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(jpeg.data()),
                                             static_cast<qsizetype>(jpeg.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "jpeg");
  // Without EXIF rotation the decoded size matches the header size checked below; a rotated
  // picture would have its width and height swapped.
  reader.setAutoTransform(false);
  // Only the header is read here; no pixels are decoded yet.
  const QSize size = reader.size();
  if (!size.isValid()) return refuse("no JPEG header: " + reader.errorString().toStdString());
  if (size.width() < 1 || size.height() < 1 || size.width() > kMaxFrameWidth ||
      size.height() > kMaxFrameHeight)
    return refuse("a picture of " + std::to_string(size.width()) + " x " +
                  std::to_string(size.height()));
  QImage image;
  // A decode that comes out at a size other than the header's is refused.
  if (!reader.read(&image) || image.size() != size)
    return refuse("does not decode: " + reader.errorString().toStdString());
  return FrameOfImage(image);
}

}  // namespace varlemo::qt
