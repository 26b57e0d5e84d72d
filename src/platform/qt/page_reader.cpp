/*
 * Runs the reader's side of one page's conversation over two descriptors. It reads the table's
 * messages in chunks, builds a single PageRenderer on the Page message and answers with the image
 * names, hands it each Image, and on Draw writes the picture or a Failed message and returns. The
 * return value is the process status from page_pipe.h: input that is malformed or out of order
 * gives kPageReaderBadInput, and a failed allocation during the conversation gives
 * kPageReaderOutOfMemory.
 */
#include "platform/qt/page_reader.h"

#include <errno.h>
#include <unistd.h>

#include <memory>
#include <new>
#include <optional>

#include "platform/qt/page_pipe.h"
#include "platform/qt/page_render.h"

namespace varlemo::qt {
namespace {

// The largest message the table sends: a download and its address.
constexpr qsizetype kMaxInputMessage = 4 * 1024 * 1024;

// write may take only part of the bytes, so the loop resumes where it stopped. An interrupted call
// is retried; an error or zero bytes written ends with false.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = write(fd, at, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    at += written;
    left -= written;
  }
  return true;
}

bool Send(int fd, const PageMessage& message) {
  return WriteAll(fd, EncodePageMessage(message));
}

// The conversation of one page.
int Converse(int input, int output) {
  PageMessageReader reader(kMaxInputMessage);
  std::unique_ptr<PageRenderer> renderer;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = read(input, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // End of input means the table closed the pipe, which is a normal end and not bad input.
    if (got <= 0) return kPageReaderDone;  // the table no longer wants the page
    std::vector<PageMessage> messages;
    if (!reader.Feed(QByteArray(buffer, got), messages, nullptr)) return kPageReaderBadInput;
    for (const PageMessage& message : messages) {
      switch (message.kind) {
        case PageMessageKind::Page: {
          const std::optional<PageSource> source = PageSourceOf(message);
          // A second Page message is refused: one page per run.
          if (!source || renderer) return kPageReaderBadInput;
          renderer = std::make_unique<PageRenderer>(*source);
          std::vector<QByteArray> names;
          for (const QString& name : renderer->Read()) names.push_back(name.toUtf8());
          // When the names cannot be written the table is gone, so the run simply ends.
          if (!Send(output, {PageMessageKind::Names, std::move(names)})) return kPageReaderDone;
          break;
        }
        case PageMessageKind::Image:
          if (!renderer || message.fields.size() != 2) return kPageReaderBadInput;
          renderer->AddImage(QUrl(QString::fromUtf8(message.fields[0])), message.fields[1]);
          break;
        case PageMessageKind::Draw: {
          if (!renderer) return kPageReaderBadInput;
          const QImage picture = renderer->Draw();
          if (picture.isNull())
            Send(output, {PageMessageKind::Failed, {QByteArray("the page could not be drawn")}});
          else
            Send(output, PictureMessageOf(picture));
          // Draw ends the run whether or not the answer could be written; any messages after it in
          // the same chunk are never looked at.
          return kPageReaderDone;
        }
        default:
          return kPageReaderBadInput;
      }
    }
  }
}

}  // namespace

// Any std::bad_alloc escaping the conversation becomes its own status instead of ending the
// process uncaught.
int RunPageReader(int input, int output) {
  try {
    return Converse(input, output);
  } catch (const std::bad_alloc&) {
    return kPageReaderOutOfMemory;
  }
}

}  // namespace varlemo::qt
