/*
 * Runs a posted task, a repeating timer and a watched pipe on one PollLoop.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/posix/poll_loop.h"

namespace varlemo::posix {
namespace {

TEST(PollLoop, RunsTasksTimersAndWatchedDescriptors) {
  PollLoop loop;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::string got;
  loop.WatchFd(fds[0], [&] {
    char c;
    if (read(fds[0], &c, 1) == 1) got += c;
  });
  auto timer = loop.CreateTimer();
  int ticks = 0;
  timer->onTimer = [&] {
    // The timer stops itself on its second tick, so got ends as the posted p and then two t bytes
    // read back through the pipe.
    if (++ticks == 2) timer->SetEnabled(false);
    ASSERT_EQ(write(fds[1], "t", 1), 1);
  };
  timer->SetInterval(20);
  timer->SetEnabled(true);
  loop.Post([&] { got += "p"; });
  EXPECT_TRUE(loop.RunUntil([&] { return got.size() == 3; }, 5));
  EXPECT_EQ(got, "ptt");

  loop.UnwatchFd(fds[0]);
  // After UnwatchFd this byte stays unread, so got is unchanged.
  ASSERT_EQ(write(fds[1], "x", 1), 1);
  loop.RunFor(0.05);
  EXPECT_EQ(got, "ptt");
  close(fds[0]);
  close(fds[1]);
}

}  // namespace
}  // namespace varlemo::posix
