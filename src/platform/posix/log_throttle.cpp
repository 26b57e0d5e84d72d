/*
 * Passes one line per kind per interval and counts the rest: with interval 1, lines of one kind at
 * 0, 0.3, 0.6 and 1.2 write the first and the last, the last with "(2 more like it not shown)".
 */
#include "platform/posix/log_throttle.h"

namespace varlemo::posix {

std::optional<std::string> LogThrottle::Pass(const std::string& kind, const std::string& line,
                                             double now) {
  Kind& k = kinds_[kind];
  if (k.written && now - k.last < interval_) {
    ++k.held;
    return std::nullopt;
  }
  std::string out = line;
  if (k.held > 0) out += " (" + std::to_string(k.held) + " more like it not shown)";
  k.written = true;
  k.last = now;
  k.held = 0;
  return out;
}

}  // namespace varlemo::posix
