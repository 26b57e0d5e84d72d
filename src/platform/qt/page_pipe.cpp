/*
 * Encodes and decodes the messages of the pipe between the table and the page reader.
 * EncodePageMessage writes the kind byte, the body's 32-bit little-endian length, then each field
 * as its own length and bytes. PageMessageReader::Feed reverses this on a stream that arrives in
 * pieces: it keeps incomplete bytes in pending_ and spoils itself for good on an unknown kind, an
 * oversized length or fields that do not add up. The remaining functions turn a page or a picture
 * into fields and back, checking counts, sizes and bounds on the way in.
 */
#include "platform/qt/page_pipe.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace varlemo::qt {
namespace {

// One kind byte followed by the body's 32-bit length.
constexpr qsizetype kHeaderBytes = 5;

// Any byte that is not one of the six kinds falls out of the switch and is refused.
bool KnownKind(char kind) {
  switch (static_cast<PageMessageKind>(kind)) {
    case PageMessageKind::Page:
    case PageMessageKind::Image:
    case PageMessageKind::Draw:
    case PageMessageKind::Names:
    case PageMessageKind::Picture:
    case PageMessageKind::Failed:
      return true;
  }
  return false;
}

void Append32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

// The fields of a message's body; false when the lengths do not add up to the body.
bool SplitFields(const QByteArray& body, std::vector<QByteArray>& fields) {
  qsizetype at = 0;
  while (at < body.size()) {
    // Fewer than four bytes left cannot hold a field's length. For example, a 6-byte body holding
    // one empty field (4 bytes) leaves 2 bytes, so the split fails.
    if (body.size() - at < 4) return false;
    const quint32 length = qFromLittleEndian<quint32>(body.constData() + at);
    at += 4;
    // The comparison is made in 64 bits, so a length near 2^32 cannot pass. The body
    // "\x03\0\0\0abc" yields the one field "abc", and at reaches 7, which ends the loop.
    if (length > static_cast<quint64>(body.size() - at)) return false;
    fields.push_back(body.mid(at, length));
    at += length;
  }
  return true;
}

}  // namespace

bool IsBannerAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

QByteArray EncodePageMessage(const PageMessage& message) {
  QByteArray body;
  for (const QByteArray& field : message.fields) {
    Append32(body, static_cast<quint32>(field.size()));
    body += field;
  }
  QByteArray out;
  out.reserve(kHeaderBytes + body.size());
  out += static_cast<char>(message.kind);
  Append32(out, static_cast<quint32>(body.size()));
  return out + body;
}

bool PageMessageReader::Feed(const QByteArray& bytes, std::vector<PageMessage>& messages,
                             QString* why) {
  // Clearing pending_ leaves a spoilt reader holding nothing; every later Feed then fails at the
  // first check.
  auto spoil = [&](const QString& reason) {
    spoilt_ = true;
    pending_.clear();
    if (why) *why = reason;
    return false;
  };
  if (spoilt_) return spoil(QStringLiteral("the stream was spoilt before"));
  pending_ += bytes;
  while (!pending_.isEmpty()) {
    // The kind is checked before the header is complete, so a stray first byte spoils the stream
    // at once instead of waiting for five bytes.
    if (!KnownKind(pending_[0]))
      return spoil(QStringLiteral("a message of unknown kind %1")
                       .arg(static_cast<unsigned char>(pending_[0])));
    if (pending_.size() < kHeaderBytes) break;
    const quint32 length = qFromLittleEndian<quint32>(pending_.constData() + 1);
    // The announced length is checked before its body is awaited, so a huge claim spoils the
    // stream instead of being buffered.
    if (length > static_cast<quint64>(maxMessageBytes_))
      return spoil(QStringLiteral("a message of %1 bytes").arg(length));
    // The body is still incomplete: the partial message stays in pending_ until more bytes come.
    if (pending_.size() < kHeaderBytes + static_cast<qsizetype>(length)) break;
    PageMessage message{static_cast<PageMessageKind>(pending_[0]), {}};
    if (!SplitFields(pending_.mid(kHeaderBytes, length), message.fields))
      return spoil(QStringLiteral("a message whose fields do not add up"));
    pending_.remove(0, kHeaderBytes + length);
    messages.push_back(std::move(message));
  }
  return true;
}

namespace {

// A field that holds a 32-bit number, and the number in one.
QByteArray NumberField(quint32 value) {
  QByteArray field;
  Append32(field, value);
  return field;
}

bool ReadNumberField(const QByteArray& field, quint32* value) {
  if (field.size() != 4) return false;
  *value = qFromLittleEndian<quint32>(field.constData());
  return true;
}

}  // namespace

// The budgets are clamped into what a 32-bit field and the reader accept. For example,
// 5'000'000'000 pixels goes out as 0xFFFFFFFF. The view is sent as it is, and PageSourceOf refuses
// a zero side or one over kMaxPlaceSide.
PageMessage PageMessageOf(const PageSource& page) {
  return {
      PageMessageKind::Page,
      {page.contentType.toUtf8(), page.url.toString().toUtf8(),
       NumberField(static_cast<quint32>(page.view.width())),
       NumberField(static_cast<quint32>(page.view.height())),
       NumberField(static_cast<quint32>(std::clamp<qint64>(page.maxDecodedPixels, 0, 0xFFFFFFFF))),
       NumberField(static_cast<quint32>(std::clamp(page.maxImages, 0, kMaxPageImages))),
       page.body}};
}

std::optional<PageSource> PageSourceOf(const PageMessage& message) {
  if (message.kind != PageMessageKind::Page || message.fields.size() != 7) return std::nullopt;
  quint32 width = 0, height = 0, pixels = 0, images = 0;
  if (!ReadNumberField(message.fields[2], &width) || !ReadNumberField(message.fields[3], &height) ||
      !ReadNumberField(message.fields[4], &pixels) || !ReadNumberField(message.fields[5], &images))
    return std::nullopt;
  constexpr quint32 kLargestSide = kMaxPlaceSide;
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
      images > static_cast<quint32>(kMaxPageImages))
    return std::nullopt;
  PageSource source;
  source.contentType = QString::fromUtf8(message.fields[0]);
  source.url = QUrl(QString::fromUtf8(message.fields[1]));
  source.view = QSize(static_cast<int>(width), static_cast<int>(height));
  source.maxDecodedPixels = pixels;
  source.maxImages = static_cast<int>(images);
  source.body = message.fields[6];
  return source;
}

PageMessage PictureMessageOf(const QImage& picture) {
  // After conversion each row is width*4 bytes; exactly that much of each scan line is copied.
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qsizetype row = static_cast<qsizetype>(argb.width()) * 4;
  QByteArray pixels;
  pixels.reserve(row * argb.height());
  for (int y = 0; y < argb.height(); ++y)
    pixels.append(reinterpret_cast<const char*>(argb.constScanLine(y)), row);
  return {PageMessageKind::Picture,
          {NumberField(static_cast<quint32>(argb.width())),
           NumberField(static_cast<quint32>(argb.height())), pixels}};
}

std::optional<QImage> PictureOf(const PageMessage& message, QSize size) {
  quint32 width = 0, height = 0;
  // Only a picture of exactly the asked size passes. For an 82×80 view the pixel field must be
  // 82*80*4 = 26240 bytes.
  if (message.kind != PageMessageKind::Picture || message.fields.size() != 3 ||
      !ReadNumberField(message.fields[0], &width) || !ReadNumberField(message.fields[1], &height) ||
      width != static_cast<quint32>(size.width()) ||
      height != static_cast<quint32>(size.height()) ||
      message.fields[2].size() != static_cast<qsizetype>(width) * height * 4)
    return std::nullopt;
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  const qsizetype row = static_cast<qsizetype>(width) * 4;
  // When the image cannot be allocated it is null, no rows are copied, and the null picture is
  // returned.
  for (int y = 0; !picture.isNull() && y < picture.height(); ++y)
    memcpy(picture.scanLine(y), message.fields[2].constData() + y * row, row);
  return picture;
}

}  // namespace varlemo::qt
