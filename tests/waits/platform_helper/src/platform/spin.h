#pragma once

#include <functional>

#include "platform/event_loop.h"

namespace varlemo {

// Runs what is pending, once.
inline void SpinOnce(EventLoop& loop) {
  loop.PumpEvents();
}

// Built on the one above: it runs events as well.
template <typename Loop>
void SpinTwice(Loop& loop) {
  SpinOnce(loop);
  SpinOnce(loop);
}

// Waits without running events.
inline void Nap(EventLoop& loop, double seconds) {
  loop.Sleep(seconds);
}

inline constexpr auto kPumpFor = &EventLoop::PumpEventsFor;

inline const std::function<void(EventLoop&)> kDrain = [](EventLoop& loop) {
  loop.PumpEventsFor(0.0);
};

#define SPIN_A_WHILE(loop) (loop).PumpEventsFor(0.5)

class Spinner {
 public:
  explicit Spinner(EventLoop& loop) : loop_(loop) {}
  void Turn() { loop_.PumpEventsFor(0.05); }
  void Settle();

 private:
  EventLoop& loop_;
};

}  // namespace varlemo
