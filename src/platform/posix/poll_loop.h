#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/event_loop.h"

namespace varlemo::posix {

// An event loop on the real clock that waits in poll(): posted tasks, timers and watched
// descriptors. For programs without a window system (the stand-ins) and for tests of real
// sockets. One thread only.
class PollLoop : public EventLoop {
 public:
  PollLoop() = default;
  ~PollLoop() override;
  PollLoop(const PollLoop&) = delete;
  PollLoop& operator=(const PollLoop&) = delete;

  double MonotonicSeconds() const override;
  double TimeOfDaySeconds() const override;
  void PumpEvents() override;
  void PumpEventsFor(double maxSeconds) override;
  void Sleep(double seconds) override;
  void Post(std::function<void()> task) override;
  std::unique_ptr<Timer> CreateTimer() override;
  bool WatchFd(int fd, std::function<void()> onReadable) override;
  void UnwatchFd(int fd) override;

  // Runs events until the predicate holds or the time has passed; true when it held.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds);
  void RunFor(double seconds);

 private:
  class PollTimer;
  friend class PollTimer;

  struct Key {
    double when;
    uint64_t seq;
    bool operator<(const Key& o) const { return when != o.when ? when < o.when : seq < o.seq; }
  };
  struct Watch {
    uint64_t generation;
    std::function<void()> onReadable;
  };

  // Runs what is due, then waits at most maxWait for a descriptor; true when anything ran.
  bool Round(double maxWait);
  bool RunDueTasksAndTimers();
  bool PollDescriptors(double wait);
  double SecondsToNextEvent() const;

  uint64_t nextSeq_ = 0;
  std::deque<std::function<void()>> tasks_;
  std::map<Key, PollTimer*> timers_;
  std::map<int, Watch> watches_;
};

}  // namespace varlemo::posix
