#pragma once

#include "platform/event_loop.h"

namespace varlemo {

// The timer logic that in-process loops share: the next tick is due one interval after the
// timer is switched on, changed or fired, so pumping inside a tick re-enters only a timer that
// stays enabled. A loop says how a tick is put on its queue and taken off again.
class RestartingTimer : public Timer {
 public:
  void SetInterval(int milliseconds) override {
    interval_ = milliseconds;
    Restart();
  }
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override {
    enabled_ = enabled;
    Restart();
  }
  bool Enabled() const override { return enabled_; }

  // Runs one tick; the loop calls it after taking the tick off its queue.
  void Fire() {
    scheduled_ = false;
    Restart();
    if (onTimer) onTimer();
  }
  // The loop is going away: nothing of the timer stays on its queue.
  void Detach() {
    scheduled_ = false;
    detached_ = true;
  }

 protected:
  // Derived destructors call it: a tick must not outlive its timer.
  void Stop() {
    if (scheduled_ && !detached_) Unschedule();
    scheduled_ = false;
  }

 private:
  virtual void Schedule(int intervalMs) = 0;
  virtual void Unschedule() = 0;

  void Restart() {
    Stop();
    if (detached_ || !enabled_ || interval_ <= 0) return;
    Schedule(interval_);
    scheduled_ = true;
  }

  int interval_ = 0;
  bool enabled_ = false;
  bool scheduled_ = false;
  bool detached_ = false;
};

}  // namespace varlemo
