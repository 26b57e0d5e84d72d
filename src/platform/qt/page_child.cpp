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
#include <algorithm>

#include "platform/qt/sanitized_build.h"

namespace varlemo::qt {
namespace {

constexpr bool kSanitizedBuild =
#ifdef VARLEMO_SANITIZED_BUILD
    true;
#else
    false;
#endif

// The environment of a reader: the offscreen platform and the table's locale, nothing of the
// display or the session. A sanitizer's build bounds the reader's resident memory here.
QProcessEnvironment ReaderEnvironment(qint64 memoryBytes) {
  const QProcessEnvironment table = QProcessEnvironment::systemEnvironment();
  QProcessEnvironment reader;
  reader.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const QString& name : table.keys())
    if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
        name.startsWith(QLatin1String("LC_")))
      reader.insert(name, table.value(name));
  if (kSanitizedBuild) {
    const QString options = table.value(QStringLiteral("ASAN_OPTIONS"));
    reader.insert(QStringLiteral("ASAN_OPTIONS"),
                  options + (options.isEmpty() ? "" : ":") +
                      QStringLiteral("hard_rss_limit_mb=%1").arg(memoryBytes / (1024 * 1024)));
  }
  return reader;
}

// Lowers a limit of this process to the values, keeping what is lower already. System calls
// only.
bool LowerLimit(int resource, rlim_t soft, rlim_t hard) {
  rlimit now{};
  if (getrlimit(resource, &now) != 0) return false;
  rlimit lowered{};
  lowered.rlim_max = std::min(hard, now.rlim_max);
  lowered.rlim_cur = std::min({soft, now.rlim_cur, lowered.rlim_max});
  return setrlimit(resource, &lowered) == 0;
}

// Confines a reader between its start and its program, in the child: system calls only.
// False when it cannot be, and then the program must not run.
bool Confine(pid_t table, rlim_t cpuSeconds, rlim_t memoryBytes) {
  // The reader dies with the table, however the table ends; one whose table ended before
  // this took hold has none to answer.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != table) return false;
  // It reads what any page holds: none of the table's descriptors goes with it.
  if (close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC) != 0) return false;
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);  // the table blocks its stop signals
  // Past the soft CPU limit SIGXCPU, past the hard one SIGKILL.
  if (!LowerLimit(RLIMIT_CPU, cpuSeconds, cpuSeconds + 1)) return false;
  if (!kSanitizedBuild && !LowerLimit(RLIMIT_AS, memoryBytes, memoryBytes)) return false;
  if (!LowerLimit(RLIMIT_CORE, 0, 0)) return false;
  // What the reader takes, it takes after the table.
  setpriority(PRIO_PROCESS, 0, 10);
  return true;
}

// Why a reader that ended without its picture ended.
QString EndOf(QProcess::ExitStatus status, int code, int cpuSeconds) {
  if (status == QProcess::CrashExit) {
    // Qt gives the signal that ended the process as its code.
    const QString name = QString::fromLocal8Bit(strsignal(code));
    switch (code) {
      case SIGXCPU:
        return QStringLiteral("used more than %1 s of CPU").arg(cpuSeconds);
      case SIGSEGV:
      case SIGBUS:
      case SIGABRT:
      case SIGFPE:
      case SIGILL:
      case SIGTRAP:
      case SIGSYS:
        return QStringLiteral("crashed (%1)").arg(name);
      default:
        return QStringLiteral("was ended by a signal from outside its limits (%1)").arg(name);
    }
  }
  switch (code) {
    case kPageReaderOutOfMemory:
      return QStringLiteral("ran out of memory");
    case kPageReaderBadInput:
      return QStringLiteral("did not understand the page");
    case kPageReaderDone:
      return QStringLiteral("ended without a picture");
    case kPageReaderNotConfined:
      return QStringLiteral("could not be confined, so it did not start (status %1)").arg(code);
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

// Kills a reader that is no longer wanted without waiting for its end: its process object
// reaps it and then goes, on its own time.
void LetEnd(std::unique_ptr<QProcess> reader, QObject* listener) {
  QProcess* process = reader.release();
  process->disconnect(listener);
  if (process->state() == QProcess::NotRunning) {
    process->deleteLater();
    return;
  }
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  process->kill();
}

}  // namespace

QString DefaultPageReader() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/varlemo-page-reader");
}

PageChild::PageChild(PageReaderLimits limits)
    : limits_(std::move(limits)), output_(kMaxReaderOutputBytes) {
  deadline_.setSingleShot(true);
  QObject::connect(&deadline_, &QTimer::timeout, this, [this] {
    Finish(QStringLiteral("took more than %1 ms").arg(limits_.pageMilliseconds));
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
  process.setProcessEnvironment(ReaderEnvironment(limits_.memoryBytes));
  process.setWorkingDirectory(QStringLiteral("/"));
  const pid_t table = getpid();
  const rlim_t cpu = static_cast<rlim_t>(limits_.cpuSeconds);
  const rlim_t memory = static_cast<rlim_t>(limits_.memoryBytes);
  process.setChildProcessModifier([table, cpu, memory] {
    if (!Confine(table, cpu, memory)) _exit(kPageReaderNotConfined);
  });
  QObject::connect(&process, &QProcess::readyReadStandardOutput, this, [this] { ReadOutput(); });
  QObject::connect(&process, &QProcess::finished, this, [this] { Ended(); });
  QObject::connect(
      &process, &QProcess::errorOccurred, this,
      [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
          Finish(QStringLiteral("could not start: %1")
                     .arg(process_ ? process_->errorString() : QString()));
      },
      Qt::QueuedConnection);
  step_ = Step::Reading;
  deadline_.start(limits_.pageMilliseconds);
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
  Send({PageMessageKind::Draw, {}});
}

bool PageChild::Talking() const {
  return step_ == Step::Reading || step_ == Step::Waiting || step_ == Step::Drawing;
}

void PageChild::Send(const PageMessage& message) {
  if (Talking() && process_ && process_->state() != QProcess::NotRunning)
    process_->write(EncodePageMessage(message));
}

void PageChild::ReadOutput() {
  if (!process_ || !Talking()) return;
  const QByteArray bytes = process_->readAllStandardOutput();
  outputBytes_ += bytes.size();
  if (outputBytes_ > kMaxReaderOutputBytes)
    return Finish(QStringLiteral("wrote more than %1 bytes").arg(kMaxReaderOutputBytes));
  std::vector<PageMessage> messages;
  QString why;
  const bool sound = output_.Feed(bytes, messages, &why);
  const QPointer<PageChild> alive(this);
  for (const PageMessage& message : messages) {
    Take(message);
    if (!alive || !Talking()) return;
  }
  if (!sound) Finish(QStringLiteral("wrote nonsense: %1").arg(why));
}

void PageChild::Take(const PageMessage& message) {
  const auto nonsense = [this](const char* what) {
    Finish(QStringLiteral("wrote nonsense: %1").arg(QLatin1String(what)));
  };
  switch (message.kind) {
    case PageMessageKind::Names: {
      if (step_ != Step::Reading) return nonsense("names out of turn");
      if (message.fields.size() > static_cast<size_t>(page_.maxImages))
        return nonsense("too many names");
      QStringList names;
      for (const QByteArray& field : message.fields) {
        if (field.size() > kMaxImageNameBytes) return nonsense("a name too long");
        names << QString::fromUtf8(field);
      }
      step_ = Step::Waiting;
      if (onNames) onNames(names);
      return;
    }
    case PageMessageKind::Picture: {
      if (step_ != Step::Drawing) return nonsense("a picture out of turn");
      const std::optional<QImage> picture = PictureOf(message, page_.view);
      if (!picture) return nonsense("a picture of another size");
      if (picture->isNull()) return nonsense("a picture that cannot be held");
      return Finish(*picture);
    }
    case PageMessageKind::Failed:
      return Finish(QStringLiteral("could not draw the page: %1")
                        .arg(Printable(message.fields.empty() ? QByteArray() : message.fields[0])));
    default:
      return nonsense("a message the table sends");
  }
}

void PageChild::Ended() {
  if (step_ == Step::Ending) return Report();
  if (!Talking()) return;
  const QPointer<PageChild> alive(this);
  ReadOutput();  // whatever it wrote before it ended
  if (!alive || !Talking()) return;
  Finish(EndOf(process_->exitStatus(), process_->exitCode(), limits_.cpuSeconds));
}

void PageChild::Finish(Outcome outcome) {
  if (!Talking()) return;
  step_ = Step::Ending;
  deadline_.stop();
  outcome_ = std::move(outcome);
  // Nothing of the page runs once the outcome is heard: a reader still running is killed
  // and heard of again when it has ended.
  if (process_ && process_->state() != QProcess::NotRunning) {
    process_->kill();
    return;
  }
  Report();
}

void PageChild::Report() {
  step_ = Step::Over;
  if (process_) LetEnd(std::move(process_), this);
  const Outcome outcome = std::move(*outcome_);
  outcome_.reset();
  if (const QImage* picture = std::get_if<QImage>(&outcome)) {
    if (onPicture) onPicture(*picture);
  } else if (onFailed) {
    onFailed(std::get<QString>(outcome));
  }
}

void PageChild::Stop() {
  step_ = Step::Over;
  deadline_.stop();
  outcome_.reset();
  if (process_) LetEnd(std::move(process_), this);
}

}  // namespace varlemo::qt
