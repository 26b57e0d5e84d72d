/*
 * Runs a discrete-event loop on a microsecond counter. Posted tasks and timer ticks wait in two
 * maps ordered by due time, then by one sequence number shared by both, so events due at the same
 * microsecond run in scheduling order. RunOne runs the earliest entry due by a limit and moves the
 * clock up to it. The pump and run methods call it in a loop and then move the clock themselves.
 */
#include "platform/headless/virtual_loop.h"

#include <cmath>
#include <limits>

#include "platform/restarting_timer.h"

namespace varlemo::headless {

class VirtualLoop::VirtualTimer : public RestartingTimer {
 public:
  explicit VirtualTimer(VirtualLoop& loop) : loop_(loop) {}
  ~VirtualTimer() override { Stop(); }

 private:
  void Schedule(int intervalMs) override {
    key_ = loop_.ScheduleTimer(this, loop_.now_ + Micros{intervalMs} * 1000);
  }
  void Unschedule() override { loop_.Unschedule(key_); }

  VirtualLoop& loop_;
  Entry key_{};
};

VirtualLoop::~VirtualLoop() {
  for (auto& [key, timer] : timers_) timer->Detach();
}

VirtualLoop::Micros VirtualLoop::ToMicros(double seconds) {
  return static_cast<Micros>(std::llround(seconds * 1e6));
}

double VirtualLoop::TimeOfDaySeconds() const {
  return std::fmod(startTimeOfDay_ + Now(), 86400.0);
}

VirtualLoop::Entry VirtualLoop::ScheduleTimer(VirtualTimer* timer, Micros when) {
  Entry key{when, nextSeq_++};
  timers_.emplace(key, timer);
  return key;
}

void VirtualLoop::Unschedule(const Entry& key) {
  timers_.erase(key);
}

VirtualLoop::Micros VirtualLoop::NextDue() const {
  Micros next = std::numeric_limits<Micros>::max();
  if (!tasks_.empty()) next = tasks_.begin()->first.when;
  if (!timers_.empty()) next = std::min(next, timers_.begin()->first.when);
  return next;
}

bool VirtualLoop::RunOne(Micros limit) {
  bool taskFirst =
      !tasks_.empty() && (timers_.empty() || tasks_.begin()->first < timers_.begin()->first);
  if (taskFirst) {
    auto it = tasks_.begin();
    if (it->first.when > limit) return false;
    // An entry left behind by Sleep or a clock step is overdue; it runs without moving the clock
    // back.
    if (it->first.when > now_) now_ = it->first.when;
    auto task = std::move(it->second);
    tasks_.erase(it);
    task();
    return true;
  }
  if (timers_.empty()) return false;
  auto it = timers_.begin();
  if (it->first.when > limit) return false;
  if (it->first.when > now_) now_ = it->first.when;
  VirtualTimer* timer = it->second;
  // Erased before Fire, so whatever Fire schedules is a new entry this erase cannot touch.
  timers_.erase(it);
  timer->Fire();
  return true;
}

void VirtualLoop::PumpEvents() {
  // Only what is due when the pump starts runs; what those events schedule waits.
  const Micros limit = now_;
  bool ran = false;
  while (RunOne(limit)) ran = true;
  // With nothing due, the clock moves to the next event or by kClockStep, whichever is sooner; a
  // timer 0.5 s away is reached one millisecond per pump.
  if (!ran) now_ = std::min(NextDue(), now_ + ToMicros(kClockStep));
}

void VirtualLoop::PumpEventsFor(double maxSeconds) {
  const Micros limit = now_;
  bool ran = false;
  while (RunOne(limit)) ran = true;
  if (ran) return;
  // The clock jumps to the next event or maxSeconds ahead (at least kClockStep), whichever is
  // sooner; with 2 s and a task at +0.3 s it jumps 0.3 s and runs it.
  const Micros target = std::min(NextDue(), now_ + ToMicros(std::max(maxSeconds, kClockStep)));
  now_ = target;
  while (RunOne(now_)) {
  }
}

void VirtualLoop::Sleep(double seconds) {
  if (onSleep) onSleep(seconds);
  if (seconds > 0) now_ += ToMicros(seconds);
}

void VirtualLoop::Post(std::function<void()> task) {
  tasks_.emplace(Entry{now_, nextSeq_++}, std::move(task));
}

void VirtualLoop::PostAt(double when, std::function<void()> task) {
  tasks_.emplace(Entry{std::max(ToMicros(when), now_), nextSeq_++}, std::move(task));
}

std::unique_ptr<Timer> VirtualLoop::CreateTimer() {
  return std::make_unique<VirtualTimer>(*this);
}

void VirtualLoop::RunFor(double seconds) {
  const Micros end = now_ + ToMicros(seconds);
  while (RunOne(end)) {
  }
  if (now_ < end) now_ = end;
}

bool VirtualLoop::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  const Micros end = now_ + ToMicros(maxSeconds);
  while (!done()) {
    // When nothing more is due by end, the clock jumps there and done gets one last check.
    if (!RunOne(end)) {
      now_ = end;
      return done();
    }
  }
  return true;
}

}  // namespace varlemo::headless
