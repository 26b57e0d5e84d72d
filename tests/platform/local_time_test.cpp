#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/local_time.h"

namespace varlemo {
namespace {

// The process runs in another time zone while the object lives.
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(LocalClock, FollowsTheZoneAcrossItsTransitions) {
  ScopedZone zone("Europe/Berlin");
  LocalClock clock;
  // 2024-03-31 00:59:59 UTC is 01:59:59 in winter time; a second later it is 03:00 in summer.
  const time_t spring = 1711846799;
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight({spring, 500000000}), 7199.5);
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight({spring + 1, 0}), 10800.0);
  // Two days around the way back to winter time (2024-10-27), as the zone's rules say.
  for (time_t t = 1729944000; t < 1729944000 + 2 * 86400; t += 37)
    ASSERT_EQ(clock.SecondsSinceMidnight({t, 0}), LocalSecondsSinceMidnight({t, 0})) << t;
}

TEST(LocalClock, HalfHourZonesWrapAtTheirOwnMidnight) {
  ScopedZone zone("Asia/Kolkata");
  LocalClock clock;
  for (time_t t = 1729944000; t < 1729944000 + 86400; t += 61)
    ASSERT_EQ(clock.SecondsSinceMidnight({t, 0}), LocalSecondsSinceMidnight({t, 0})) << t;
}

}  // namespace
}  // namespace varlemo
