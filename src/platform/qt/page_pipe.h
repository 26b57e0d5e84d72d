#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace varlemo::qt {

// What a page is and what it may show.
struct PageSource {
  QString contentType;  // as its answer gave it
  QUrl url;             // where it came from, after its redirects
  QByteArray body;
  QSize view{82, 80};                   // the picture's size: the banner's place
  qint64 maxDecodedPixels = 4'000'000;  // what all its images may decode to
  int maxImages = 16;
};

// Whether a banner may load from the address: http or https with a host.
bool IsBannerAddress(const QUrl& url);

// The largest place a page is drawn for, each way.
constexpr int kMaxPlaceSide = 1024;
// The most images a page may name, and the longest name.
constexpr int kMaxPageImages = 64;
constexpr qsizetype kMaxImageNameBytes = 8 * 1024;

// How a page reader's process ends, besides its messages.
enum PageReaderStatus {
  kPageReaderDone = 0,         // the picture went out, or the table ended the conversation
  kPageReaderBadInput = 2,     // what came in was not the table's messages
  kPageReaderOutOfMemory = 3,  // an allocation failed
  // Between its start and its program: it could not be confined (its limits, its
  // descriptors, its end with the table), so its program never ran.
  kPageReaderNotConfined = 125,
};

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

// The bytes of a message of fields of these sizes.
constexpr qint64 PageMessageBytes(qint64 fieldBytes, qint64 fields) {
  return 5 + 4 * fields + fieldBytes;
}
// All a reader writes for a page at most: the names of its images, then its picture at the
// largest place (or why not, in as many bytes).
constexpr qint64 kMaxReaderOutputBytes =
    PageMessageBytes(kMaxPageImages * kMaxImageNameBytes, kMaxPageImages) +
    PageMessageBytes(8 + qint64{kMaxPlaceSide} * kMaxPlaceSide * 4, 3);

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
