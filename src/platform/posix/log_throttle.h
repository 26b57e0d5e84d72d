#pragma once

#include <map>
#include <optional>
#include <string>

namespace varlemo::posix {

// Keeps a log from growing without bound under a flood: one line of each kind per interval.
// The first line of a kind that passes after some were held back says how many.
class LogThrottle {
 public:
  explicit LogThrottle(double intervalSeconds = 1.0) : interval_(intervalSeconds) {}

  // The line to write now (`now` in seconds on a monotonic clock), or nothing when a line of
  // its kind was written less than the interval ago.
  std::optional<std::string> Pass(const std::string& kind, const std::string& line, double now);

 private:
  struct Kind {
    bool written = false;
    double last = 0;
    long held = 0;
  };
  double interval_;
  std::map<std::string, Kind> kinds_;
};

}  // namespace varlemo::posix
