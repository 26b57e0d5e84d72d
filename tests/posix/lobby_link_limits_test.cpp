// What a peer of the window link can do to a window: hold connections open, fill them all,
// keep a posted message's procedure busy, flood it with garbage. The window keeps answering.

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "posix/socket_link_fixture.h"
#include "support/window_socket.h"

namespace varlemo::posix {
namespace {

using testing::ConnectWithin;

// A connection that completes no line within 5 s is closed; one that does is given 5 s from
// its last line.
TEST_F(LinkFixture, AConnectionThatCompletesNoLineWithinFiveSecondsIsClosed) {
  auto endpoint = Open("kestoq");
  const int silent = RawConnect("kestoq");
  const int talking = RawConnect("kestoq");
  RawWrite(talking, "post 1 0");  // a line begun is not a line completed
  loop.RunFor(3);
  RawWrite(talking, " 0\n");
  loop.RunFor(1.8);
  EXPECT_FALSE(ClosedByWindow(silent));
  loop.RunFor(0.5);  // 5.3 s
  EXPECT_TRUE(ClosedByWindow(silent));
  EXPECT_FALSE(ClosedByWindow(talking));
  loop.RunFor(2.9);  // 8.2 s: 5.2 s after its line
  EXPECT_TRUE(ClosedByWindow(talking));
  EXPECT_EQ(received.size(), 1u);
  EXPECT_EQ(Logged("completed no line"), 2);
  close(silent);
  close(talking);
}

// With all 32 connections held by someone who says nothing, the next connection takes the
// place of the one idle longest: a sent message still gets its answer at once.
TEST_F(LinkFixture, ThirtyThreeSilentConnectionsAndThenASendThatIsAnswered) {
  auto endpoint = Open("kestoq", 61);
  std::vector<int> held;
  for (int i = 0; i < 33; ++i) {
    held.push_back(RawConnect("kestoq"));
    loop.RunFor(0.002);  // accepted one after the other
  }
  loop.RunFor(0.6);  // silent long enough to be closed for room
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(FromOtherProgram([&] { return other.SendMessage("kestoq", {0x465, 0, 0}); }), 61);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.25);
  loop.RunFor(0.02);
  // The two idle longest made room, for the 33rd and for the sender.
  EXPECT_TRUE(ClosedByWindow(held[0]));
  EXPECT_TRUE(ClosedByWindow(held[1]));
  for (size_t i = 2; i < held.size(); ++i) EXPECT_FALSE(ClosedByWindow(held[i])) << i;
  for (int fd : held) close(fd);
}

// Posted joins whose procedure waits as a failing proxy join does (its box open) hold no
// connection: with 40 of them open, a sent state query still reaches the window and is
// answered.
TEST_F(LinkFixture, PostedMessagesWhoseProceduresBlockHoldNoConnection) {
  bool queried = false;
  std::atomic<int> open{0};
  int openAtQuery = 0;
  auto endpoint = link.Listen("kestoq", [&](const WindowMessage& m, MessageDelivery) {
    if (m.msg == 0x465) {
      queried = true;
      openAtQuery = open;
      return 1;
    }
    ++open;
    loop.RunUntil([&] { return queried; }, 10);  // the box stays until the query came
    --open;
    return 0;
  });
  const auto answer = FromOtherProgram([&] {
    for (int i = 0; i < 40; ++i) other.PostMessage("kestoq", {0x16, 0, 0});
    for (int i = 0; i < 500 && open < 40; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return other.SendMessage("kestoq", {0x465, 0, 0});
  });
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(openAtQuery, 40);
  EXPECT_TRUE(loop.RunUntil([&] { return open == 0; }, 5));
}

// A procedure that answers its sent message early lets the sender go on while it blocks.
TEST_F(LinkFixture, ASentMessageAnsweredEarlyFreesItsSenderWhileTheProcedureBlocks) {
  auto endpoint = link.Listen("kestoq", [&](const WindowMessage&, MessageDelivery) {
    link.ReplyMessage(7);
    link.ReplyMessage(8);  // only the first answer counts
    loop.RunFor(1.5);      // a modal box
    return 9;
  });
  const auto start = std::chrono::steady_clock::now();
  double answeredAfter = 0;
  const auto answer = FromOtherProgram([&] {
    auto result = other.SendMessage("kestoq", {274, 61728, 0});
    answeredAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
  });
  EXPECT_EQ(answer, 7);
  EXPECT_LT(answeredAfter, 0.5);
  loop.RunFor(1.6);  // the procedure returns; its late result goes nowhere
  EXPECT_TRUE(FromOtherProgram([&] { return other.FindWindow("kestoq"); }));
}

// Garbage writes one log line a second per kind at most; the next one says how many it
// stands for.
TEST_F(LinkFixture, AFloodOfMalformedLinesWritesOneLogLineASecond) {
  auto endpoint = Open("kestoq");
  const int fd = RawConnect("kestoq");
  std::string flood;
  for (int i = 0; i < 1000; ++i) flood += "junk\n";
  RawWrite(fd, flood);
  loop.RunFor(0.3);
  EXPECT_EQ(Logged("malformed"), 1);
  loop.RunFor(0.8);
  RawWrite(fd, "post 1 0 0\npost x 0 0\n");
  ASSERT_TRUE(WaitForMessages(1));
  loop.RunFor(0.05);
  EXPECT_EQ(Logged("malformed"), 2);
  EXPECT_EQ(Logged("(999 more like it not shown)"), 1);
  close(fd);
}

// Room is made among 32 connections that keep talking while a fresh sender's line is still
// on its way: one whose lines were all taken goes, the fresh one stays and its query arrives.
TEST_F(LinkFixture, AFreshSendersConnectionIsSparedWhenRoomIsMade) {
  auto endpoint = Open("kestoq");
  std::vector<int> storm;
  for (int i = 0; i < 32; ++i) {
    storm.push_back(RawConnect("kestoq"));
    RawWrite(storm.back(), "post 1 0 0\n");
    loop.RunFor(0.002);
  }
  const int query = RawConnect("kestoq");
  loop.RunFor(0.02);  // accepted; its line is still to come
  for (int fd : storm)
    if (!ClosedByWindow(fd)) RawWrite(fd, "post 1 0 0\n");
  loop.RunFor(0.02);
  const int late = RawConnect("kestoq");
  RawWrite(late, "post 1 0 0\n");
  loop.RunFor(0.02);
  EXPECT_FALSE(ClosedByWindow(query));
  RawWrite(query, "post 1125 0 0\n");
  EXPECT_TRUE(
      loop.RunUntil([&] { return !received.empty() && received.back().second.msg == 0x465; }, 5));
  for (int fd : storm) close(fd);
  close(query);
  close(late);
}

// Every connection waits for the answer to a sent message whose procedure blocks: a posted
// query on a new connection is still taken, not closed unread.
TEST_F(LinkFixture, WithEveryConnectionWaitingANewOnesLineIsStillTaken) {
  bool queried = false;
  int blocked = 0;
  int query = -1;
  auto endpoint = link.Listen("kestoq", [&](const WindowMessage& m, MessageDelivery) {
    if (m.msg == 0x465) {
      queried = true;
      return 0;
    }
    if (++blocked == 32) {  // every connection waits: the query comes on a new one
      query = RawConnect("kestoq");
      RawWrite(query, "post 1125 0 0\n");
    }
    loop.RunUntil([&] { return queried; }, 1);
    --blocked;
    return 0;
  });
  // Another program's 32 senders, each connecting while the window takes the ones before.
  auto sending = std::async(std::launch::async, [&] {
    std::vector<int> fds;
    for (int i = 0; i < 32; ++i) {
      fds.push_back(RawConnect("kestoq"));
      RawWrite(fds.back(), "send 22 0 0\n");
    }
    return fds;
  });
  EXPECT_TRUE(loop.RunUntil([&] { return query >= 0 && blocked == 0; }, 60));
  const std::vector<int> senders = sending.get();
  EXPECT_TRUE(queried);
  for (int fd : senders) close(fd);
  close(query);
}

// A state query as the lobby sends it: the answer line, or what went wrong.
std::string Query(const std::string& path) {
  const int fd = ConnectWithin(path, 5);
  if (fd < 0) return std::string("connect: ") + std::strerror(errno);
  const std::string line = "send 1125 0 0\n";
  std::string outcome;
  if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) {
    outcome = std::string("write: ") + std::strerror(errno);
  } else {
    char answer[64];
    const ssize_t n = recv(fd, answer, sizeof answer, 0);
    outcome = n > 0    ? std::string(answer, static_cast<size_t>(n))
              : n == 0 ? "closed unanswered"
                       : std::string("read: ") + std::strerror(errno);
  }
  close(fd);
  return outcome;
}

// Storms of local senders: some send state queries and never read the answers (keeping their
// connections open), some write valid and random lines. Meanwhile 30 state queries, each
// on a connection of its own as the lobby sends them, are every one answered.
TEST_F(LinkFixture, EveryStateQueryIsAnsweredUnderAStormOfSenders) {
  auto endpoint = Open("kestoq", 7);
  const std::string path = *EndpointPath(WindowFolder("/tmp"), "kestoq");
  std::atomic<bool> stop{false};
  std::atomic<long> stormLines{0};
  auto neverReads = [&] {
    std::vector<int> open;
    while (!stop) {
      const int fd = ConnectWithin(path, 0.5);
      if (fd >= 0) {
        if (send(fd, "send 1125 0 0\n", 14, MSG_NOSIGNAL | MSG_DONTWAIT) == 14) ++stormLines;
        open.push_back(fd);
      }
      if (open.size() > 16) {
        close(open.front());
        open.erase(open.begin());
      }
    }
    for (int fd : open) close(fd);
  };
  auto randomLines = [&](unsigned seed) {
    std::mt19937 random(seed);
    const std::string lines[] = {"post 1125 0 0\n", "send 1125 0 0\n", "post 22 1 2\n",
                                 "junk\n",          "send 1 2\n",      std::string(80, 'x') + "\n"};
    while (!stop) {
      const int fd = ConnectWithin(path, 0.5);
      if (fd < 0) continue;
      for (unsigned n = random() % 4; n-- > 0;) {
        const std::string& line = lines[random() % std::size(lines)];
        if (send(fd, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0) ++stormLines;
      }
      close(fd);
    }
  };
  std::vector<std::thread> storm;
  for (int i = 0; i < 8; ++i) storm.emplace_back(neverReads);
  for (unsigned i = 0; i < 8; ++i) storm.emplace_back(randomLines, i);
  auto probing = std::async(std::launch::async, [&] {
    std::vector<std::string> outcomes;
    // The storm is on.
    for (int i = 0; i < 1000 && stormLines == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (int i = 0; i < 30; ++i) {
      outcomes.push_back(Query(path));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return outcomes;
  });
  while (probing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    loop.PumpEventsFor(0.005);
  stop = true;
  for (std::thread& t : storm) t.join();
  const std::vector<std::string> outcomes = probing.get();
  for (size_t i = 0; i < outcomes.size(); ++i) EXPECT_EQ(outcomes[i], "7\n") << "query " << i;
  EXPECT_GT(stormLines, 1000);
}

}  // namespace
}  // namespace varlemo::posix
