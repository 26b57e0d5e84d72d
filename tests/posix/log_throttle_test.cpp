/*
 * Within one second of a kind's last shown line, LogThrottle.Pass returns nothing; the next line
 * shown counts those held back, here 10.5 and 10.99 giving 2 at 11.0.
 */
#include "platform/posix/log_throttle.h"

#include <gtest/gtest.h>

namespace varlemo::posix {
namespace {

TEST(LogThrottle, OneLineOfAKindASecondAndTheHeldBackCount) {
  LogThrottle throttle;
  struct Step {
    const char* kind;
    double at;
    std::optional<std::string> out;
  };
  const Step steps[] = {
      {"a", 10.0, "line"},        {"a", 10.5, std::nullopt},
      {"b", 10.5, "line"},  // kinds are counted apart
      {"a", 10.99, std::nullopt}, {"a", 11.0, "line (2 more like it not shown)"},
      {"a", 13.0, "line"},
  };
  for (const Step& s : steps) EXPECT_EQ(throttle.Pass(s.kind, "line", s.at), s.out) << s.at;
}

}  // namespace
}  // namespace varlemo::posix
