// Windows that send to each other from inside their procedures: a sender waiting for its
// answer still serves the sent messages reaching its own program's windows, so neither waits
// out the 5 s bound. Posted messages wait until the send returns.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "posix/socket_link_fixture.h"

namespace varlemo::posix {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Window A on this thread's program sends to window B of a second program running on its own
// thread; B, inside its procedure, sends to A; both answers come at once.
TEST_F(LinkFixture, TwoProgramsWindowsSendingToEachOtherBothAnswerAtOnce) {
  std::atomic<bool> bUp{false}, stop{false};
  std::optional<int32_t> bGot;  // written by B's thread, read after it ends
  std::thread programB([&] {
    PollLoop loopB;
    SocketLobbyLink linkB(loopB, nullptr);
    auto b = linkB.Listen("B", [&](const WindowMessage& m, MessageDelivery) {
      if (m.msg != 1) return 0;
      bGot = linkB.SendMessage("A", {2, 0, 0});
      return 10 + bGot.value_or(-100);
    });
    bUp = true;
    // Short rounds: nothing on B's loop wakes it when this thread says stop.
    for (int i = 0; i < 2000 && !stop; ++i) loopB.PumpEventsFor(0.01);
  });
  for (int i = 0; i < 2000 && !bUp; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  if (!bUp) {
    stop = true;
    programB.join();
    FAIL() << "B never listened";
  }

  std::vector<int32_t> order;
  std::optional<int32_t> aGot;
  auto a = link.Listen("A", [&](const WindowMessage& m, MessageDelivery) {
    order.push_back(m.msg);
    if (m.msg == 3) aGot = link.SendMessage("B", {1, 0, 0});
    return m.msg == 2 ? 5 : 0;
  });
  const auto start = std::chrono::steady_clock::now();
  link.PostMessage("A", {3, 0, 0});
  loop.RunUntil([&] { return aGot.has_value(); }, 10);
  const double took = SecondsSince(start);
  stop = true;
  programB.join();

  EXPECT_EQ(aGot, 15);
  EXPECT_EQ(bGot, 5);
  EXPECT_LT(took, 1.0);
  EXPECT_EQ(order, (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(Logged("no answer"), 0);
}

// The same between two windows of one program, and a message posted to the waiting window
// meanwhile reaches it only after its send has returned.
TEST_F(LinkFixture, TwoWindowsOfOneProgramSendingToEachOtherAnswerAtOnceAndPostedLinesWait) {
  std::vector<std::string> order;
  std::optional<int32_t> aGot;
  auto a = link.Listen("A", [&](const WindowMessage& m, MessageDelivery d) {
    order.push_back("A" + std::to_string(m.msg) + (d == MessageDelivery::Sent ? "s" : "p"));
    if (m.msg == 3) {
      aGot = link.SendMessage("C", {1, 0, 0});
      order.push_back("A3 done");
    }
    return m.msg == 2 ? 5 : 0;
  });
  auto c = link.Listen("C", [&](const WindowMessage& m, MessageDelivery) {
    link.PostMessage("A", {4, 0, 0});
    return 10 + link.SendMessage("A", {2, 0, 0}).value_or(-100) + m.msg;
  });
  const auto start = std::chrono::steady_clock::now();
  link.PostMessage("A", {3, 0, 0});
  loop.RunUntil([&] { return order.size() >= 4; }, 10);
  EXPECT_LT(SecondsSince(start), 1.0);
  EXPECT_EQ(aGot, 16);
  EXPECT_EQ(order, (std::vector<std::string>{"A3p", "A2s", "A3 done", "A4p"}));
}

// Windows that answer every message by sending another one to each other: the nesting stops
// at its bound, where a send waits without serving and gives up after its time; all unwinds.
TEST_F(LinkFixture, EndlessCrossSendingStopsAtTheNestingBound) {
  SocketLobbyLink quick{loop, [this](const std::string& l) { logs.push_back(l); }, {0.2, "/tmp"}};
  int depth = 0, deepest = 0, handled = 0;
  auto proc = [&](const char* to) {
    return [&, to](const WindowMessage&, MessageDelivery) {
      deepest = std::max(deepest, ++depth);
      ++handled;
      quick.SendMessage(to, {7, 0, 0});
      --depth;
      return 0;
    };
  };
  auto a = quick.Listen("A", proc("C"));
  auto c = quick.Listen("C", proc("A"));
  quick.PostMessage("A", {7, 0, 0});
  loop.RunUntil([&] { return handled > 0 && depth == 0; }, 10);
  EXPECT_EQ(depth, 0);
  EXPECT_GE(deepest, 2);
  EXPECT_LE(deepest, 6);
}

}  // namespace
}  // namespace varlemo::posix
