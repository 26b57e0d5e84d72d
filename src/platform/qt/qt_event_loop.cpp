#include "platform/qt/qt_event_loop.h"

#include "platform/qt/guarded_call.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <utility>

namespace varlemo::qt {

class QtEventLoop::QtTimer : public Timer {
 public:
  explicit QtTimer(QtEventLoop& loop) : loop_(loop) {
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  }

  void SetInterval(int milliseconds) override {
    interval_ = milliseconds;
    Apply();
  }
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    if (ticking_) {
      // Inside its own tick a timer switched off stops when the tick ends; switched on
      // again at the moment it fired, it is already where a fresh start would put it.
      if (!enabled) return;
      if (timer_.isActive() && Seconds() - firedAt_ < kSameMomentSeconds) return;
    }
    Apply();
  }
  bool Enabled() const override { return enabled_; }

 private:
  // Within timer precision of each other.
  static constexpr double kSameMomentSeconds = 0.0005;

  static double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
  }

  void Tick() {
    if (!enabled_) {  // switched off in a tick that is still pumping events
      timer_.stop();
      return;
    }
    if (!onTimer) return;
    const bool outerTicking = std::exchange(ticking_, true);
    const double outerFiredAt = std::exchange(firedAt_, Seconds());
    const std::weak_ptr<int> alive = alive_;
    loop_.Invoke(onTimer);
    if (alive.expired()) return;  // the tick destroyed its timer
    ticking_ = outerTicking;
    firedAt_ = outerFiredAt;
    if (!enabled_) timer_.stop();
  }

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
  bool ticking_ = false;
  double firedAt_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// One watched descriptor. The callback is shared with the notifier's connection, so replacing
// it takes effect at the next activation.
struct QtEventLoop::FdWatch {
  QPointer<QSocketNotifier> notifier;
  std::shared_ptr<std::function<void()>> onReadable;
};

QtEventLoop::QtEventLoop() : context_(std::make_unique<QObject>()) {}

QtEventLoop::~QtEventLoop() {
  watches_.clear();
  context_.reset();  // deletes the notifiers still open
}

double QtEventLoop::MonotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double QtEventLoop::TimeOfDaySeconds() const {
  return localClock_.SecondsSinceMidnight();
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
  if (beforeSleep) beforeSleep();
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
  if (fd < 0) return false;
  if (auto it = watches_.find(fd); it != watches_.end()) {
    *it->second->onReadable = std::move(onReadable);
    return true;
  }
  auto watch = std::make_unique<FdWatch>();
  watch->onReadable = std::make_shared<std::function<void()>>(std::move(onReadable));
  watch->notifier =
      new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, context_.get());
  std::weak_ptr<std::function<void()>> weak = watch->onReadable;
  QObject::connect(watch->notifier, &QSocketNotifier::activated, context_.get(), [this, weak] {
    // A copy runs: the callback may replace or remove its own watch.
    if (auto callback = weak.lock()) {
      const std::function<void()> run = *callback;
      if (run) Invoke(run);
    }
  });
  watches_[fd] = std::move(watch);
  return true;
}

void QtEventLoop::UnwatchFd(int fd) {
  auto it = watches_.find(fd);
  if (it == watches_.end()) return;
  QPointer<QSocketNotifier> notifier = it->second->notifier;
  watches_.erase(it);  // its callback is gone with it
  if (!notifier) return;
  notifier->setEnabled(false);
  // The notifier may be the one whose activation is running now: it goes after this event.
  QMetaObject::invokeMethod(
      context_.get(), [notifier] { delete notifier.data(); }, Qt::QueuedConnection);
}

void QtEventLoop::Invoke(const std::function<void()>& callback) {
  RunGuarded(callback, onCallbackError, "an event handler");
}

}  // namespace varlemo::qt
