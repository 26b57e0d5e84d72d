#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/qt/page_pipe.h"
#include "platform/qt/page_render.h"

class QProcess;

namespace varlemo::qt {

// What a page reader may take, bounded by the kernel and by the table's clock.
struct PageReaderLimits {
  // The reader program and its arguments; empty: varlemo-page-reader beside this program.
  QString program;
  QStringList arguments;
  // CPU time for the whole page, start-up included: past it the kernel ends the reader.
  int cpuSeconds = 2;
  // Address space; a sanitizer's build reserves far more than it uses, so there the
  // sanitizer's own limit on resident memory bounds the reader instead.
  qint64 memoryBytes = qint64{1} << 30;
  // The time on the clock each step may take, reading the page and then drawing it; past it
  // the table kills the reader.
  int stepMilliseconds = 5000;
  // All the reader may write.
  qint64 maxOutputBytes = 1024 * 1024;
};

// One page in a page reader, the child process that reads, lays out and draws it: the table
// hands it the page, hears the images it shows, hands it those, and hears the picture. Each
// outcome comes once, from the event loop: the image addresses, then the picture, or a
// failure with why (the reader crashed, was ended by its limits, wrote too much or nonsense,
// or ended without a picture). Once it has failed or its picture came, or it is stopped,
// the reader is killed and reaped: nothing of the page runs any more. A reader also dies with
// the table, however the table ends.
class PageChild : public QObject {
 public:
  explicit PageChild(PageReaderLimits limits);
  // Stops the reader.
  ~PageChild() override;

  // Starts a reader on the page.
  void Start(const PageSource& page);
  // An image the page shows; then Draw once every image came.
  void SendImage(const QString& address, const QByteArray& bytes);
  void Draw();
  // Kills and reaps the reader; nothing more is heard.
  void Stop();
  // The reader's process id while it runs, else 0.
  qint64 Pid() const;

  std::function<void(const QStringList&)> onNames;
  std::function<void(const QImage&)> onPicture;
  std::function<void(const QString&)> onFailed;
  // Hears the process id of each reader as it starts (for tests).
  std::function<void(qint64)> onStarted;

 private:
  enum class Step { Idle, Reading, Waiting, Drawing, Over };

  void Send(const PageMessage& message);
  void ReadOutput();
  void Take(const PageMessage& message);
  void Ended();
  void Fail(const QString& why);

  PageReaderLimits limits_;
  PageSource page_;
  std::unique_ptr<QProcess> process_;
  PageMessageReader output_;
  qint64 outputBytes_ = 0;
  Step step_ = Step::Idle;
  QTimer deadline_;
};

// The page reader beside this program.
QString DefaultPageReader();

}  // namespace varlemo::qt
