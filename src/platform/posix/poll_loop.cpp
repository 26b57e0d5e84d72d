/*
 * Runs a single-threaded loop in rounds: due posted tasks and timers run first, then poll() waits
 * on the watched descriptors no longer than the next timer or the caller's limit. Timers sit in a
 * map ordered by due time and then a sequence number. Watches take a generation from that same
 * counter, so readiness seen for a replaced watch is dropped. PumpEvents, PumpEventsFor, RunUntil
 * and RunFor all drive the loop through Round.
 */
#include "platform/posix/poll_loop.h"

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/local_time.h"
#include "platform/restarting_timer.h"

namespace varlemo::posix {

class PollLoop::PollTimer : public RestartingTimer {
 public:
  explicit PollTimer(PollLoop& loop) : loop_(loop) {}
  ~PollTimer() override { Stop(); }

 private:
  void Schedule(int intervalMs) override {
    // The sequence number breaks ties: two timers due at the same moment fire in the order they
    // were scheduled.
    key_ = {loop_.MonotonicSeconds() + intervalMs / 1000.0, loop_.nextSeq_++};
    loop_.timers_.emplace(key_, this);
  }
  // Erasing a key no longer in the map, as after the timer was taken out to fire, does nothing.
  void Unschedule() override { loop_.timers_.erase(key_); }

  PollLoop& loop_;
  Key key_{};
};

PollLoop::~PollLoop() {
  for (auto& [key, timer] : timers_) timer->Detach();
}

double PollLoop::MonotonicSeconds() const {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double PollLoop::TimeOfDaySeconds() const {
  return LocalSecondsSinceMidnight();
}

void PollLoop::PumpEvents() {
  Round(0);
}

void PollLoop::PumpEventsFor(double maxSeconds) {
  Round(std::max(maxSeconds, 0.0));
}

void PollLoop::Sleep(double seconds) {
  if (seconds <= 0) return;
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(seconds);
  // For example, 1.25 seconds becomes 1 s and 250000000 ns; on EINTR nanosleep leaves the time
  // still to sleep in ts, so the loop sleeps only the rest.
  ts.tv_nsec = static_cast<long>((seconds - static_cast<double>(ts.tv_sec)) * 1e9);
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

void PollLoop::Post(std::function<void()> task) {
  tasks_.push_back(std::move(task));
}

std::unique_ptr<Timer> PollLoop::CreateTimer() {
  return std::make_unique<PollTimer>(*this);
}

bool PollLoop::WatchFd(int fd, std::function<void()> onReadable) {
  if (fd < 0) return false;
  // Watching the same fd again replaces its callback and gives it a new generation.
  watches_[fd] = {nextSeq_++, std::move(onReadable)};
  return true;
}

void PollLoop::UnwatchFd(int fd) {
  watches_.erase(fd);
}

bool PollLoop::RunUntil(const std::function<bool()>& done, double maxSeconds) {
  const double deadline = MonotonicSeconds() + maxSeconds;
  while (!done()) {
    const double left = deadline - MonotonicSeconds();
    // At the deadline the predicate gets one last look, so a condition met by the final round
    // still counts.
    if (left <= 0) return done();
    Round(left);
  }
  return true;
}

void PollLoop::RunFor(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool PollLoop::Round(double maxWait) {
  bool ran = RunDueTasksAndTimers();
  // When something ran, poll only looks without waiting, since that work may have made more due;
  // otherwise maxWait 5 with a timer due in 0.2 s waits 0.2 s.
  const double wait = ran ? 0 : std::min(maxWait, SecondsToNextEvent());
  if (PollDescriptors(wait)) ran = true;
  // Picks up timers that came due while poll waited.
  if (!ran) ran = RunDueTasksAndTimers();
  return ran;
}

bool PollLoop::RunDueTasksAndTimers() {
  bool ran = false;
  // Only the tasks posted before this round run now; what they post waits for the next.
  for (size_t n = tasks_.size(); n > 0 && !tasks_.empty(); --n) {
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    ran = true;
    task();
  }
  const double now = MonotonicSeconds();
  while (!timers_.empty() && timers_.begin()->first.when <= now) {
    PollTimer* timer = timers_.begin()->second;
    timers_.erase(timers_.begin());
    ran = true;
    timer->Fire();
  }
  return ran;
}

double PollLoop::SecondsToNextEvent() const {
  if (!tasks_.empty()) return 0;
  if (timers_.empty()) return std::numeric_limits<double>::infinity();
  return std::max(0.0, timers_.begin()->first.when - MonotonicSeconds());
}

bool PollLoop::PollDescriptors(double wait) {
  std::vector<pollfd> fds;
  std::vector<uint64_t> generations;
  for (const auto& [fd, watch] : watches_) {
    fds.push_back({fd, POLLIN, 0});
    generations.push_back(watch.generation);
  }
  // Round up so that a wait for a timer never ends just before it is due.
  const double ms = std::ceil(wait * 1000.0);
  // An infinite wait, with no tasks and no timers, becomes INT_MAX ms instead of an overflowing
  // cast.
  const int timeout = ms >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(ms);
  int ready = poll(fds.data(), fds.size(), timeout);
  if (ready <= 0) return false;
  bool ran = false;
  for (size_t i = 0; i < fds.size(); ++i) {
    if (fds[i].revents == 0) continue;
    auto it = watches_.find(fds[i].fd);
    // A callback earlier in this round may have dropped or replaced the watch.
    if (it == watches_.end() || it->second.generation != generations[i]) continue;
    if (fds[i].revents & POLLNVAL) {  // closed without being unwatched
      watches_.erase(it);
      continue;
    }
    // Copied first, because the callback may unwatch or rewatch its own fd, destroying the
    // function stored in the map while it runs.
    auto callback = it->second.onReadable;
    ran = true;
    callback();
  }
  return ran;
}

}  // namespace varlemo::posix
