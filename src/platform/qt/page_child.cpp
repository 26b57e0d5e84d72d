#include "platform/qt/page_child.h"

#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/qt/page_reader.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VARLEMO_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define VARLEMO_SANITIZED_BUILD 1
#endif
#endif

namespace varlemo::qt {
namespace {

constexpr bool kSanitizedBuild =
#ifdef VARLEMO_SANITIZED_BUILD
    true;
#else
    false;
#endif

// A name or address the reader names: no page needs a longer one.
constexpr qsizetype kMaxNameBytes = 8 * 1024;
constexpr size_t kMaxNames = 1024;

// Why a reader that ended without its picture ended.
QString EndOf(QProcess::ExitStatus status, int code, int cpuSeconds) {
  if (status == QProcess::CrashExit) {
    // Qt gives the signal that ended the process as its code.
    if (code == SIGXCPU) return QStringLiteral("used more than %1 s of CPU").arg(cpuSeconds);
    if (code == SIGKILL) return QStringLiteral("was killed by its limits");
    return QStringLiteral("crashed (%1)").arg(QString::fromLocal8Bit(strsignal(code)));
  }
  switch (code) {
    case kPageReaderOutOfMemory:
      return QStringLiteral("ran out of memory");
    case kPageReaderBadInput:
      return QStringLiteral("did not understand the page");
    case kPageReaderDone:
      return QStringLiteral("ended without a picture");
    default:
      return QStringLiteral("ended with status %1").arg(code);
  }
}

// What the reader said of itself, fit for one line of the log.
QString Printable(const QByteArray& text) {
  QString line = QString::fromUtf8(text.left(200));
  for (QChar& c : line)
    if (!c.isPrint()) c = QLatin1Char('?');
  return line;
}

}  // namespace

QString DefaultPageReader() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/varlemo-page-reader");
}

PageChild::PageChild(PageReaderLimits limits)
    : limits_(std::move(limits)), output_(limits_.maxOutputBytes) {
  deadline_.setSingleShot(true);
  QObject::connect(&deadline_, &QTimer::timeout, this, [this] {
    Fail(QStringLiteral("took more than %1 ms").arg(limits_.stepMilliseconds));
  });
}

PageChild::~PageChild() {
  Stop();
}

void PageChild::Start(const PageSource& page) {
  page_ = page;
  page_.body.clear();
  process_ = std::make_unique<QProcess>();
  QProcess& process = *process_;
  process.setProgram(limits_.program.isEmpty() ? DefaultPageReader() : limits_.program);
  process.setArguments(limits_.arguments);
  process.setStandardErrorFile(QProcess::nullDevice());
  if (kSanitizedBuild) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(
        QStringLiteral("ASAN_OPTIONS"),
        options + (options.isEmpty() ? "" : ":") +
            QStringLiteral("hard_rss_limit_mb=%1").arg(limits_.memoryBytes / (1024 * 1024)));
    process.setProcessEnvironment(environment);
  }
  const pid_t table = getpid();
  const rlim_t cpu = static_cast<rlim_t>(limits_.cpuSeconds);
  const rlim_t memory = static_cast<rlim_t>(limits_.memoryBytes);
  // Runs in the reader between fork and exec: system calls only.
  process.setChildProcessModifier([table, cpu, memory] {
    // The reader dies with the table, however the table ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != table) _exit(127);
    // It reads what any page holds: none of the table's descriptors goes with it.
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);  // the table blocks its stop signals
    const rlimit cpuLimit{cpu, cpu + 1};       // past the soft limit SIGXCPU, past the hard SIGKILL
    setrlimit(RLIMIT_CPU, &cpuLimit);
    if (!kSanitizedBuild) {
      const rlimit memoryLimit{memory, memory};
      setrlimit(RLIMIT_AS, &memoryLimit);
    }
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // What the reader takes, it takes after the table.
    setpriority(PRIO_PROCESS, 0, 10);
  });
  QObject::connect(&process, &QProcess::readyReadStandardOutput, this, [this] { ReadOutput(); });
  QObject::connect(&process, &QProcess::finished, this, [this] { Ended(); });
  QObject::connect(
      &process, &QProcess::errorOccurred, this,
      [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
          Fail(QStringLiteral("could not start: %1")
                   .arg(process_ ? process_->errorString() : QString()));
      },
      Qt::QueuedConnection);
  step_ = Step::Reading;
  deadline_.start(limits_.stepMilliseconds);
  process.start(QIODevice::ReadWrite);
  if (onStarted && process.processId() > 0) onStarted(process.processId());
  Send(PageMessageOf(page));
}

void PageChild::SendImage(const QString& address, const QByteArray& bytes) {
  Send({PageMessageKind::Image, {address.toUtf8(), bytes}});
}

void PageChild::Draw() {
  if (step_ != Step::Waiting) return;
  step_ = Step::Drawing;
  deadline_.start(limits_.stepMilliseconds);
  Send({PageMessageKind::Draw, {}});
}

void PageChild::Send(const PageMessage& message) {
  if (process_ && step_ != Step::Over) process_->write(EncodePageMessage(message));
}

qint64 PageChild::Pid() const {
  return process_ ? process_->processId() : 0;
}

void PageChild::ReadOutput() {
  if (!process_ || step_ == Step::Over) return;
  const QByteArray bytes = process_->readAllStandardOutput();
  outputBytes_ += bytes.size();
  if (outputBytes_ > limits_.maxOutputBytes)
    return Fail(QStringLiteral("wrote more than %1 bytes").arg(limits_.maxOutputBytes));
  std::vector<PageMessage> messages;
  QString why;
  const bool sound = output_.Feed(bytes, messages, &why);
  const QPointer<PageChild> alive(this);
  for (const PageMessage& message : messages) {
    Take(message);
    if (!alive || step_ == Step::Over) return;
  }
  if (!sound) Fail(QStringLiteral("wrote nonsense: %1").arg(why));
}

void PageChild::Take(const PageMessage& message) {
  const auto nonsense = [this](const char* what) {
    Fail(QStringLiteral("wrote nonsense: %1").arg(QLatin1String(what)));
  };
  switch (message.kind) {
    case PageMessageKind::Names: {
      if (step_ != Step::Reading) return nonsense("names out of turn");
      if (message.fields.size() > kMaxNames) return nonsense("too many names");
      QStringList names;
      for (const QByteArray& field : message.fields) {
        if (field.size() > kMaxNameBytes) return nonsense("a name too long");
        names << QString::fromUtf8(field);
      }
      step_ = Step::Waiting;
      deadline_.stop();
      if (onNames) onNames(names);
      return;
    }
    case PageMessageKind::Picture: {
      if (step_ != Step::Drawing) return nonsense("a picture out of turn");
      const std::optional<QImage> picture = PictureOf(message, page_.view);
      if (!picture) return nonsense("a picture of another size");
      if (picture->isNull()) return nonsense("a picture that cannot be held");
      Stop();
      if (onPicture) onPicture(*picture);
      return;
    }
    case PageMessageKind::Failed:
      return Fail(QStringLiteral("could not draw the page: %1")
                      .arg(Printable(message.fields.empty() ? QByteArray() : message.fields[0])));
    default:
      return nonsense("a message the table sends");
  }
}

void PageChild::Ended() {
  if (!process_ || step_ == Step::Over) return;
  ReadOutput();  // whatever it wrote before it ended
  if (!process_ || step_ == Step::Over) return;
  Fail(EndOf(process_->exitStatus(), process_->exitCode(), limits_.cpuSeconds));
}

void PageChild::Fail(const QString& why) {
  if (step_ == Step::Over) return;
  Stop();
  if (onFailed) onFailed(why);
}

void PageChild::Stop() {
  step_ = Step::Over;
  deadline_.stop();
  if (!process_) return;
  QProcess* process = process_.release();
  process->disconnect(this);
  if (process->state() != QProcess::NotRunning) {
    process->kill();
    process->waitForFinished(2000);  // a killed process ends at once: reap it now
  }
  // It may be in the middle of one of its own signals.
  process->deleteLater();
}

}  // namespace varlemo::qt
