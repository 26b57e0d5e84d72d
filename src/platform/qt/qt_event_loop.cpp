#include "platform/qt/qt_event_loop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTime>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace varlemo::qt {

class QtEventLoop::QtTimer : public Timer {
 public:
  explicit QtTimer(QtEventLoop& loop) : loop_(loop) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (onTimer) loop_.Invoke(onTimer);
    });
  }

  void SetInterval(int milliseconds) override {
    interval_ = milliseconds;
    Apply();
  }
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    Apply();
  }
  bool Enabled() const override { return enabled_; }

 private:
  // Switching a timer on, or changing its interval, starts its interval afresh.
  void Apply() {
    if (enabled_ && interval_ > 0)
      timer_.start(interval_);
    else
      timer_.stop();
  }

  QtEventLoop& loop_;
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = false;
};

QtEventLoop::QtEventLoop() : context_(std::make_unique<QObject>()) {}

QtEventLoop::~QtEventLoop() {
  for (auto& [fd, notifier] : watches_) delete notifier;
}

double QtEventLoop::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double QtEventLoop::TimeOfDaySeconds() const {
  return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtEventLoop::PumpEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::PumpEventsFor(double maxSeconds) {
  // A one-shot timer bounds the wait when nothing else is due.
  QTimer bound;
  bound.setSingleShot(true);
  bound.setTimerType(Qt::PreciseTimer);
  bound.start(static_cast<int>(std::ceil(std::max(maxSeconds, 0.0) * 1000.0)));
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtEventLoop::Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void QtEventLoop::Post(std::function<void()> task) {
  QMetaObject::invokeMethod(
      context_.get(), [this, task = std::move(task)] { Invoke(task); }, Qt::QueuedConnection);
}

std::unique_ptr<Timer> QtEventLoop::CreateTimer() {
  return std::make_unique<QtTimer>(*this);
}

bool QtEventLoop::WatchFd(int fd, std::function<void()> onReadable) {
  UnwatchFd(fd);
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
  // The callback may unwatch its own descriptor; the copy keeps it alive while it runs.
  auto callback = std::make_shared<std::function<void()>>(std::move(onReadable));
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [this, callback] {
    const std::shared_ptr<std::function<void()>> keep = callback;
    Invoke(*keep);
  });
  watches_[fd] = notifier;
  return true;
}

void QtEventLoop::UnwatchFd(int fd) {
  auto it = watches_.find(fd);
  if (it == watches_.end()) return;
  // It may be the notifier whose signal is running now: silence it and let Qt delete it.
  it->second->setEnabled(false);
  it->second->deleteLater();
  watches_.erase(it);
}

void QtEventLoop::Invoke(const std::function<void()>& callback) {
  try {
    callback();
  } catch (...) {
    if (onCallbackError) {
      onCallbackError(std::current_exception());
      return;
    }
    std::fputs("unhandled error in an event handler\n", stderr);
    std::abort();
  }
}

}  // namespace varlemo::qt
