/*
 * Starts a program whose merged standard output and error go to a file in a temporary folder, and
 * keeps a separate read descriptor on that file. Output appends whatever has appeared since the
 * last call. Write and WaitUntil drive QProcess only through its blocking waits, in short slices
 * bounded by a deadline.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QThread>
#include <stdexcept>

namespace varlemo::testing {

namespace {

// How often a wait looks at what the program printed while it runs.
constexpr int kLookMilliseconds = 20;

}  // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments,
                           const QProcessEnvironment& environment) {
  // The output file lives in folder_, so without the folder there is nowhere to send it.
  if (!folder_.isValid())
    throw std::runtime_error("no folder for the output of " + program.toStdString());
  const QString path = folder_.filePath("output");
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.setStandardOutputFile(path, QIODevice::Truncate);
  process_.start(program, arguments);
  if (!process_.waitForStarted(10000))
    throw std::runtime_error(program.toStdString() + " did not start");
  // Opened only after the start, once QProcess has created the file; a failed open leaves log_ at
  // -1, and Output then returns only what it already held.
  log_ = open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
}

ChildProcess::~ChildProcess() {
  if (Running()) {
    process_.terminate();
    // Up to 5 s after the termination request, then a kill and up to another 5 s.
    if (!process_.waitForFinished(5000)) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  if (log_ >= 0) close(log_);
}

bool ChildProcess::Write(const std::string& bytes, int milliseconds) {
  if (process_.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size()))
    return false;
  // Without an event loop, QProcess hands its buffer to the pipe only while the test waits
  // on it.
  QElapsedTimer clock;
  clock.start();
  while (process_.bytesToWrite() > 0) {
    // The clock started before the loop, so all waits share one budget rather than each getting
    // the full time.
    const qint64 left = milliseconds - clock.elapsed();
    if (left <= 0 || !process_.waitForBytesWritten(static_cast<int>(left))) return false;
  }
  return true;
}

void ChildProcess::CloseInput() {
  process_.closeWriteChannel();
}

const std::string& ChildProcess::Output() {
  if (log_ < 0) return output_;
  char chunk[65536];
  // Reads to the current end of the file; at end of file read returns 0 without closing, so a
  // later call resumes at the same offset.
  for (ssize_t got; (got = read(log_, chunk, sizeof chunk)) > 0;)
    output_.append(chunk, static_cast<size_t>(got));
  return output_;
}

bool ChildProcess::WaitUntil(const std::function<bool(const std::string&)>& printed,
                             int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    // Sampled before Output is read: if the program had already ended, the read that follows holds
    // everything it printed.
    const bool running = Running();
    if (printed(Output())) return true;
    // Once it has ended, what it printed is all there is.
    if (!running || clock.elapsed() >= milliseconds) return false;
    // Returns after at most 20 ms, or sooner when the program ends; either way the loop looks
    // again.
    process_.waitForFinished(kLookMilliseconds);
  }
}

void ChildProcess::Kill() {
  process_.kill();
  process_.waitForFinished(10000);
}

bool ChildProcess::WaitFinished(int milliseconds) {
  // An already ended program answers true at once, where waitForFinished would return false.
  return !Running() || process_.waitForFinished(milliseconds);
}

}  // namespace varlemo::testing
