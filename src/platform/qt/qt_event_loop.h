#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>

#include "platform/event_loop.h"
#include "platform/local_time.h"

class QObject;
class QSocketNotifier;

namespace varlemo::qt {

// The program's event loop on Qt: timers on QTimer, descriptors on QSocketNotifier, pumping
// through the application's event dispatcher. A QCoreApplication (or a subclass) must exist while
// it is used.
class QtEventLoop : public EventLoop {
 public:
  QtEventLoop();
  ~QtEventLoop() override;

  double MonotonicSeconds() const override;
  double TimeOfDaySeconds() const override;
  void PumpEvents() override;
  void PumpEventsFor(double maxSeconds) override;
  void Sleep(double seconds) override;
  void Post(std::function<void()> task) override;
  std::unique_ptr<Timer> CreateTimer() override;
  bool WatchFd(int fd, std::function<void()> onReadable) override;
  void UnwatchFd(int fd) override;

  // Runs a callback of the client from a Qt event. Exceptions must not cross Qt's event
  // dispatch, so one that escapes the callback goes to onCallbackError (by default it is
  // reported on standard error and the process aborts).
  void Invoke(const std::function<void()>& callback);
  std::function<void(std::exception_ptr)> onCallbackError;
  // Runs before Sleep blocks, so that the screen shows what the pause is for; it must run no
  // event handler of the program.
  std::function<void()> beforeSleep;

 private:
  class QtTimer;
  struct FdWatch;
  std::unique_ptr<QObject> context_;  // owns posted tasks and notifiers; they die with the loop
  mutable LocalClock localClock_;
  std::map<int, std::unique_ptr<FdWatch>> watches_;
};

}  // namespace varlemo::qt
