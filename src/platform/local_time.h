#pragma once

#include <time.h>

namespace varlemo {

// Seconds since local midnight at a time, by the time zone's rules.
inline double LocalSecondsSinceMidnight(const timespec& time) {
  tm local{};
  localtime_r(&time.tv_sec, &local);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(time.tv_nsec) / 1e9;
}

inline double LocalSecondsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return LocalSecondsSinceMidnight(now);
}

// The same for a loop that asks many times a second. Looking the zone's rules up costs more
// than the rest of an idle tick, and the offset from UTC only changes at a transition of the
// zone, which falls on a quarter hour of UTC: the offset is looked up once a quarter hour and
// added in between.
class LocalClock {
 public:
  double SecondsSinceMidnight(const timespec& time) {
    if (time.tv_sec < validFrom_ || time.tv_sec >= validUntil_) {
      const auto local = static_cast<long>(LocalSecondsSinceMidnight({time.tv_sec, 0}));
      offset_ = local - static_cast<long>(time.tv_sec % kDay);
      validFrom_ = time.tv_sec - time.tv_sec % kQuarterHour;
      validUntil_ = validFrom_ + kQuarterHour;
    }
    const long seconds = ((static_cast<long>(time.tv_sec % kDay) + offset_) % kDay + kDay) % kDay;
    return static_cast<double>(seconds) + static_cast<double>(time.tv_nsec) / 1e9;
  }
  double SecondsSinceMidnight() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return SecondsSinceMidnight(now);
  }

 private:
  static constexpr long kDay = 86400;
  static constexpr long kQuarterHour = 900;
  long offset_ = 0;
  time_t validFrom_ = 0;
  time_t validUntil_ = 0;
};

}  // namespace varlemo
