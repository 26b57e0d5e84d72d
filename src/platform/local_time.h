#pragma once

#include <time.h>

namespace varlemo {

// Seconds since local midnight by the system clock. The time zone is read once, when the
// process first asks: asking the C library to look for a changed zone on every call would
// cost a file lookup each time, many times a second.
inline double LocalSecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace varlemo
