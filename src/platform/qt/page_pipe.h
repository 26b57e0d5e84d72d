#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "platform/qt/page_render.h"

namespace varlemo::qt {

// The messages between the table and the page reader, its child process that reads, lays out
// and draws a banner page. Each message is its kind (one byte), the length of its fields
// (32 bits, little-endian) and its fields, each a 32-bit length and its bytes.
enum class PageMessageKind : char {
  // The table's: the page (its content type, address, picture size, pixel budget, image
  // count and body), an image it names (address and bytes), and "draw it now".
  Page = 'P',
  Image = 'I',
  Draw = 'D',
  // The reader's: the addresses of the images the page shows, the picture, or why not.
  Names = 'N',
  Picture = 'C',
  Failed = 'F',
};

struct PageMessage {
  PageMessageKind kind{};
  std::vector<QByteArray> fields;
};

QByteArray EncodePageMessage(const PageMessage& message);

// Reads messages out of a stream that arrives in pieces. Anything that is not a message of a
// known kind within the size allowed spoils the stream for good.
class PageMessageReader {
 public:
  explicit PageMessageReader(qsizetype maxMessageBytes) : maxMessageBytes_(maxMessageBytes) {}

  // Takes the bytes and appends every message they complete; false, with the reason, once
  // the stream is spoilt.
  bool Feed(const QByteArray& bytes, std::vector<PageMessage>& messages, QString* why);

 private:
  qsizetype maxMessageBytes_;
  QByteArray pending_;
  bool spoilt_ = false;
};

// The page message of a page, and the page of one; nothing when its fields are not a page's
// or its picture size is not one the reader draws.
PageMessage PageMessageOf(const PageSource& page);
std::optional<PageSource> PageSourceOf(const PageMessage& message);

// The picture message of a picture (its width, height and ARGB32 premultiplied rows), and the
// picture of one; nothing when it is not a picture of exactly the size (a null picture when
// one of that size cannot be held).
PageMessage PictureMessageOf(const QImage& picture);
std::optional<QImage> PictureOf(const PageMessage& message, QSize size);

}  // namespace varlemo::qt
