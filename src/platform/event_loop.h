#pragma once

#include <functional>
#include <memory>

namespace varlemo {

// A timer control: fires its callback every Interval milliseconds while enabled. A timer
// that switches itself off inside its tick is not re-entered by event pumping.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void SetInterval(int milliseconds) = 0;
  virtual int Interval() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  std::function<void()> onTimer;
};

// The one event loop of the program. Everything runs on its thread.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Seconds on a clock that never goes back; only differences mean anything.
  virtual double MonotonicSeconds() const = 0;
  // Seconds since local midnight.
  virtual double TimeOfDaySeconds() const = 0;
  // Runs the events that are pending now, re-entrantly: a handler may pump while it runs.
  virtual void PumpEvents() = 0;
  // Runs pending events, waiting at most the given seconds for one to become due.
  virtual void PumpEventsFor(double maxSeconds) = 0;
  // Blocks the thread without running any event.
  virtual void Sleep(double seconds) = 0;
  // Runs a function from the loop soon (after the current event).
  virtual void Post(std::function<void()> task) = 0;
  virtual std::unique_ptr<Timer> CreateTimer() = 0;
  // Runs onReadable from the loop whenever the descriptor has data, an end or an error to
  // read; watching a descriptor again replaces its callback. False when this loop cannot
  // watch descriptors (the virtual clock of the tests has none).
  virtual bool WatchFd(int /*fd*/, std::function<void()> /*onReadable*/) { return false; }
  virtual void UnwatchFd(int /*fd*/) {}
};

}  // namespace varlemo
