/*
 * Tests VirtualLoop's simulated clock. RunFor fires timers and posted tasks as time advances,
 * Sleep moves the clock without running anything, and PumpEvents runs due work or steps the clock.
 * Timers may pump the loop from inside their own handler.
 */
#include <gtest/gtest.h>

#include "platform/headless/virtual_loop.h"

namespace varlemo::headless {
namespace {

TEST(VirtualLoop, TimerTicksExactlyOnTheVirtualClock) {
  VirtualLoop loop;
  auto timer = loop.CreateTimer();
  int ticks = 0;
  timer->onTimer = [&] { ++ticks; };
  timer->SetInterval(50);
  timer->SetEnabled(true);
  loop.RunFor(1.0);
  // A 50 ms interval over 1 s gives 1000 / 50 = 20 ticks; after disabling, no more ticks come.
  EXPECT_EQ(ticks, 20);
  timer->SetEnabled(false);
  loop.RunFor(1.0);
  EXPECT_EQ(ticks, 20);
}

TEST(VirtualLoop, APostedTaskRunsNowAlsoLateOnTheClock) {
  VirtualLoop loop;
  loop.RunFor(2.5);
  bool ran = false;
  // Post runs at the next dispatch even though the clock already stands at 2.5.
  loop.Post([&] { ran = true; });
  loop.RunFor(0.001);
  EXPECT_TRUE(ran);
}

TEST(VirtualLoop, PumpingReentersOnlyATimerThatStaysOn) {
  for (bool switchesItselfOff : {true, false}) {
    VirtualLoop loop;
    auto timer = loop.CreateTimer();
    int depth = 0, maxDepth = 0, ticks = 0;
    timer->onTimer = [&] {
      if (switchesItselfOff) timer->SetEnabled(false);
      ++ticks;
      maxDepth = std::max(maxDepth, ++depth);
      if (ticks == 1) {
        // The first tick pumps the loop for 0.2 s from inside its handler, so later ticks fall due
        // while it is still running.
        const double until = loop.Now() + 0.2;
        while (loop.Now() < until) loop.PumpEventsFor(until - loop.Now());
      }
      if (switchesItselfOff) timer->SetEnabled(true);
      --depth;
    };
    timer->SetInterval(50);
    timer->SetEnabled(true);
    loop.RunFor(0.06);
    // A timer that is off while its handler runs is not re-entered, so the depth stays 1. One that
    // stays on nests to depth 2.
    EXPECT_EQ(maxDepth, switchesItselfOff ? 1 : 2) << switchesItselfOff;
  }
}

TEST(VirtualLoop, SleepRunsNothingAndPumpAdvancesToTheNextEvent) {
  VirtualLoop loop;
  int ran = 0;
  loop.PostAt(0.5, [&] { ++ran; });
  // Sleep passes the 0.5 s task without running it, and the next PumpEvents runs the overdue task.
  loop.Sleep(1.0);
  EXPECT_EQ(ran, 0);
  EXPECT_DOUBLE_EQ(loop.Now(), 1.0);
  loop.PumpEvents();
  EXPECT_EQ(ran, 1);

  loop.PostAt(3.0, [&] { ++ran; });
  // PumpEventsFor stops at the task due at 3.0 instead of spending all 10 s.
  loop.PumpEventsFor(10);
  EXPECT_EQ(ran, 2);
  EXPECT_DOUBLE_EQ(loop.Now(), 3.0);
  loop.PumpEvents();  // nothing due: the clock moves by one step
  EXPECT_DOUBLE_EQ(loop.Now(), 3.0 + VirtualLoop::kClockStep);
}

TEST(VirtualLoop, APostedTaskRunsAtTheNextPumpWhateverTheClockSays) {
  VirtualLoop loop;
  loop.RunFor(2.5);
  int ran = 0;
  loop.Post([&] { ++ran; });
  loop.PumpEvents();
  EXPECT_EQ(ran, 1);
  EXPECT_DOUBLE_EQ(loop.Now(), 2.5);
}

TEST(VirtualLoop, TimeOfDayWrapsAtMidnight) {
  // Starting half a second before midnight, one more second wraps time of day to 0.5, while the
  // monotonic clock counts from 0.
  VirtualLoop loop(86399.5);
  loop.RunFor(1.0);
  EXPECT_NEAR(loop.TimeOfDaySeconds(), 0.5, 1e-9);
  EXPECT_DOUBLE_EQ(loop.MonotonicSeconds(), 1.0);
}

}  // namespace
}  // namespace varlemo::headless
