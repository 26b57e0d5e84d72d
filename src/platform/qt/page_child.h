#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "platform/qt/page_pipe.h"

class QProcess;

namespace varlemo::qt {

// What a page reader may take, bounded by the kernel and by the table's clock.
struct PageReaderLimits {
  // The reader program and its arguments; empty: varlemo-page-reader beside this program.
  QString program;
  QStringList arguments;
  // CPU time for the whole page, start-up included: past it the kernel ends the reader.
  int cpuSeconds = 2;
  // Address space; a sanitizer's build reserves far more than it uses, so there an address
  // sanitizer's own limit on resident memory bounds the reader instead (and none under the
  // other sanitizers).
  qint64 memoryBytes = qint64{1} << 30;
  // The time on the clock for the whole page, from the reader's start to its picture, the
  // download of the page's images included: past it the table kills the reader.
  int pageMilliseconds = 10000;
};

// One page in a page reader, the child process that reads, lays out and draws it: the table
// hands it the page, hears the images it shows, hands it those, and hears the picture. The
// reader's own process is confined: it holds none of the table's descriptors, runs in an
// environment of its own (the offscreen platform and the locale) in the root folder, within
// the kernel's limits on its CPU time and address space, and dies with the table however the
// table ends. It starts no process of its own; were a page to make it start one, neither the
// limits nor the table's kill would reach that one.
//
// Each outcome comes once, from the event loop, and only after the reader has ended and been
// reaped: the image addresses, then the picture, or a failure with why (the reader crashed,
// was ended by its limits or from outside, took too long, wrote too much or nonsense, or
// ended without a picture). Once it has failed or its picture came, or it is stopped, the
// reader is killed; the table never waits for its end, which comes milliseconds later.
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
  // Kills the reader; nothing more is heard of it, and it is reaped once it has ended.
  void Stop();

  std::function<void(const QStringList&)> onNames;
  std::function<void(const QImage&)> onPicture;
  std::function<void(const QString&)> onFailed;
  // Hears the process id of each reader as it starts (for tests).
  std::function<void(qint64)> onStarted;

 private:
  enum class Step { Idle, Reading, Waiting, Drawing, Ending, Over };
  // The picture, or why there is none.
  using Outcome = std::variant<QImage, QString>;

  bool Talking() const;
  void Send(const PageMessage& message);
  void ReadOutput();
  void Take(const PageMessage& message);
  void Ended();
  // Kills the reader and reports the outcome once it has ended.
  void Finish(Outcome outcome);
  void Report();

  PageReaderLimits limits_;
  PageSource page_;
  std::unique_ptr<QProcess> process_;
  PageMessageReader output_;
  qint64 outputBytes_ = 0;
  Step step_ = Step::Idle;
  std::optional<Outcome> outcome_;
  QTimer deadline_;
};

// The page reader beside this program.
QString DefaultPageReader();

}  // namespace varlemo::qt
