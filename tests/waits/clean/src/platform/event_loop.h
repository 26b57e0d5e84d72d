#pragma once

namespace varlemo {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  virtual void PumpEvents() = 0;
  virtual void PumpEventsFor(double maxSeconds) = 0;
  virtual double MonotonicSeconds() const = 0;
};

// A helper that only reads the clock.
inline double SecondsSince(const EventLoop& loop, double start) {
  return loop.MonotonicSeconds() - start;
}

}  // namespace varlemo
