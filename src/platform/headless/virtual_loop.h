#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "platform/event_loop.h"

namespace varlemo::headless {

// A discrete-event loop on a virtual clock. Pumping or waiting advances virtual time to the
// next due event, so a test of a fifteen-second countdown runs in microseconds and is exact.
class VirtualLoop : public EventLoop {
 public:
  // Smallest step the clock moves when a pump finds nothing due.
  static constexpr double kClockStep = 0.001;

  explicit VirtualLoop(double startTimeOfDay = 12 * 3600.0) : startTimeOfDay_(startTimeOfDay) {}
  ~VirtualLoop() override;

  double MonotonicSeconds() const override { return Now(); }
  double TimeOfDaySeconds() const override;
  void PumpEvents() override;
  void PumpEventsFor(double maxSeconds) override;
  void Sleep(double seconds) override;
  void Post(std::function<void()> task) override;
  std::unique_ptr<Timer> CreateTimer() override;

  // Schedules a task at an absolute virtual time (not before now).
  void PostAt(double when, std::function<void()> task);
  // Runs every event due up to now + seconds in time order and leaves the clock there.
  void RunFor(double seconds);
  // Runs events until the predicate holds or the time limit passes; true when it held.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds);
  double Now() const { return static_cast<double>(now_) / 1e6; }
  // Called at the start of every Sleep with its seconds, so a test can see the window as it
  // stands while it blocks.
  std::function<void(double)> onSleep;
  // Sets the time of day the clock shows now; it runs on from there (and wraps at midnight).
  void SetTimeOfDay(double secondsSinceMidnight) { startTimeOfDay_ = secondsSinceMidnight - Now(); }

 private:
  class VirtualTimer;
  friend class VirtualTimer;

  // Virtual time counts whole microseconds, so intervals add up exactly.
  using Micros = int64_t;
  static Micros ToMicros(double seconds);

  struct Entry {
    Micros when;
    uint64_t seq;
    bool operator<(const Entry& o) const { return when != o.when ? when < o.when : seq < o.seq; }
  };

  // Schedules a timer's next tick; returns the key that identifies it in the queue.
  Entry ScheduleTimer(VirtualTimer* timer, Micros when);
  void Unschedule(const Entry& key);
  // Runs the earliest event if it is due by `limit`; false when none is.
  bool RunOne(Micros limit);
  Micros NextDue() const;

  Micros now_ = 0;
  double startTimeOfDay_;
  uint64_t nextSeq_ = 0;
  std::map<Entry, std::function<void()>> tasks_;
  std::map<Entry, VirtualTimer*> timers_;
};

}  // namespace varlemo::headless
