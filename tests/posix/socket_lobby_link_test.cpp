#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "posix/socket_link_fixture.h"

namespace varlemo::posix {
namespace {

TEST_F(LinkFixture, PostedAndSentMessagesReachTheWindowByItsCaption) {
  const std::string lobby = "Varlemo游戏大厅";
  auto endpoint = Open(lobby, 1125);
  ASSERT_TRUE(endpoint->Reachable());
  EXPECT_TRUE(
      std::filesystem::is_socket(runtime.path + "/varlemo-windows/" + EscapeCaption(lobby)));

  EXPECT_TRUE(FromOtherProgram([&] { return other.FindWindow(lobby); }));
  EXPECT_FALSE(FromOtherProgram([&] { return other.FindWindow("Varlemo"); }));
  EXPECT_TRUE(FromOtherProgram([&] { return other.PostMessage(lobby, {0x303, 0, 0}); }));
  EXPECT_EQ(FromOtherProgram([&] { return other.SendMessage(lobby, {274, 61728, -9}); }), 1125);
  EXPECT_FALSE(FromOtherProgram([&] { return other.SendMessage("nobody", {274, 61472, 0}); }));
  EXPECT_FALSE(FromOtherProgram([&] { return other.PostMessage("", {22, 0, 0}); }));
  ASSERT_TRUE(WaitForMessages(2));
  loop.RunFor(0.05);
  // The lookup carried no line, so it delivered nothing.
  EXPECT_EQ(received, (std::vector<Received>{{MessageDelivery::Posted, {0x303, 0, 0}},
                                             {MessageDelivery::Sent, {274, 61728, -9}}}));
}

TEST_F(LinkFixture, OneConnectionCarriesSeveralLinesAndMalformedOnesAreDropped) {
  auto endpoint = Open("kestoq", 7);
  int fd = RawConnect("kestoq");
  RawWrite(fd, "post 1 0 0\npost 2 0\nPOST 3 0 0\nsend 4 5 6\npo");
  RawWrite(fd, "st 8 0 0\n");
  ASSERT_TRUE(WaitForMessages(3));
  EXPECT_EQ(received, (std::vector<Received>{{MessageDelivery::Posted, {1, 0, 0}},
                                             {MessageDelivery::Sent, {4, 5, 6}},
                                             {MessageDelivery::Posted, {8, 0, 0}}}));
  // Two malformed lines within a second: one log line.
  EXPECT_EQ(Logged("malformed"), 1);
  shutdown(fd, SHUT_WR);
  EXPECT_EQ(RawReadAll(fd), "7\n<closed>");
  close(fd);
}

// A sender posts each message on a connection of its own, one after the other. Whether a
// connection was accepted before its line came or comes in with it, the window gets the lines
// in the order they were written.
TEST_F(LinkFixture, PostsOnConnectionsOfTheirOwnArriveInTheOrderTheyWereWritten) {
  auto endpoint = Open("kestoq");
  const int first = RawConnect("kestoq");
  const int second = RawConnect("kestoq");
  loop.RunFor(0.02);                       // both accepted, nothing to read yet
  const int third = RawConnect("kestoq");  // waits to be accepted
  RawWrite(first, "post 1 0 0\n");
  RawWrite(second, "post 2 0 0\n");
  RawWrite(third, "post 3 0 0\n");
  ASSERT_TRUE(WaitForMessages(3));
  EXPECT_EQ(received, (std::vector<Received>{{MessageDelivery::Posted, {1, 0, 0}},
                                             {MessageDelivery::Posted, {2, 0, 0}},
                                             {MessageDelivery::Posted, {3, 0, 0}}}));
  for (int fd : {first, second, third}) close(fd);
}

// Lines written right behind a sent message wait, unread, for its answer; then all are taken,
// however long they are together.
TEST_F(LinkFixture, LinesBehindASentMessageWaitForItsAnswerAndAreAllTaken) {
  auto endpoint = Open("kestoq", 7);
  int fd = RawConnect("kestoq");
  std::string lines = "send 9 0 0\n";
  std::vector<Received> expected = {{MessageDelivery::Sent, {9, 0, 0}}};
  for (int32_t i = 1; i <= 8; ++i) {
    lines += "post " + std::to_string(i) + " 0 0\n";
    expected.push_back({MessageDelivery::Posted, {i, 0, 0}});
  }
  RawWrite(fd, lines);
  ASSERT_TRUE(WaitForMessages(expected.size()));
  EXPECT_EQ(received, expected);
  shutdown(fd, SHUT_WR);
  EXPECT_EQ(RawReadAll(fd), "7\n<closed>");
  close(fd);
}

TEST_F(LinkFixture, AnOverLongLineClosesTheConnectionAndTheWindowGoesOn) {
  auto endpoint = Open("kestoq");
  for (std::string flood : {std::string(65, '1') + "\n", std::string(200, '7')}) {
    int fd = RawConnect("kestoq");
    RawWrite(fd, "post 1 0 0\n" + flood);
    EXPECT_EQ(RawReadAll(fd), "<closed>");
    close(fd);
  }
  EXPECT_TRUE(FromOtherProgram([&] { return other.PostMessage("kestoq", {2, 0, 0}); }));
  ASSERT_TRUE(WaitForMessages(3));
  EXPECT_EQ(received[2].second, (WindowMessage{2, 0, 0}));
}

TEST_F(LinkFixture, TheEndpointFollowsTheCaptionAndOpenConnectionsStay) {
  auto endpoint = Open("kestoq");
  const std::string oldPath = runtime.path + "/varlemo-windows/kestoq";
  int fd = RawConnect("kestoq");
  loop.RunFor(0.02);  // accepted under the old caption

  endpoint->SetCaption("Varlemo麻将桌");
  EXPECT_EQ(endpoint->Caption(), "Varlemo麻将桌");
  EXPECT_FALSE(std::filesystem::exists(oldPath));
  EXPECT_FALSE(FromOtherProgram([&] { return other.FindWindow("kestoq"); }));
  EXPECT_TRUE(FromOtherProgram([&] { return other.PostMessage("Varlemo麻将桌", {1, 0, 0}); }));
  RawWrite(fd, "post 2 0 0\n");
  ASSERT_TRUE(WaitForMessages(2));
  close(fd);

  // Too long or empty: the window cannot be found at all.
  endpoint->SetCaption(std::string(120, 'x'));
  EXPECT_FALSE(endpoint->Reachable());
  endpoint->SetCaption("");
  EXPECT_FALSE(endpoint->Reachable());
  EXPECT_TRUE(std::filesystem::is_empty(runtime.path + "/varlemo-windows"));
}

TEST_F(LinkFixture, ASendToAWindowThatNeverAnswersGivesUpAfterTheBound) {
  auto endpoint = Open("kestoq");
  // The window's loop does not run while this thread waits, so nothing answers.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(other.SendMessage("kestoq", {274, 61728, 0}));
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited.count(), 0.3);
  // The window handles the message late; its answer finds nobody and is dropped.
  ASSERT_TRUE(WaitForMessages(1));
  loop.RunFor(0.05);
}

TEST_F(LinkFixture, ALiveWindowKeepsItsCaptionAndALeftOverSocketIsTakenOver) {
  auto first = Open("kestoq", 1);
  auto second = Open("kestoq", 2);
  EXPECT_TRUE(first->Reachable());
  EXPECT_FALSE(second->Reachable());
  EXPECT_EQ(FromOtherProgram([&] { return other.SendMessage("kestoq", {5, 0, 0}); }), 1);
  second.reset();  // must not remove the first window's socket
  EXPECT_TRUE(FromOtherProgram([&] { return other.FindWindow("kestoq"); }));

  // A window that ended without closing leaves its socket file behind.
  first.reset();
  const std::string path = runtime.path + "/varlemo-windows/stale";
  int dead = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.data(), path.size());
  ASSERT_EQ(bind(dead, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  close(dead);
  auto fresh = Open("stale", 3);
  EXPECT_TRUE(fresh->Reachable());
  EXPECT_EQ(FromOtherProgram([&] { return other.SendMessage("stale", {5, 0, 0}); }), 3);
}

// Posted messages that arrive while a procedure runs events are handled inside that wait, in
// order, as a window's queue is; a window that closes in its own procedure gets no more.
TEST_F(LinkFixture, AProcedureMayRunEventsOrCloseItsWindow) {
  std::unique_ptr<WindowEndpoint> endpoint;
  int depth = 0, maxDepth = 0;
  std::vector<int32_t> order;
  int fd = -1;
  endpoint = link.Listen("kestoq", [&](const WindowMessage& m, MessageDelivery) {
    maxDepth = std::max(maxDepth, ++depth);
    order.push_back(m.msg);
    if (m.msg == 1) {
      // More lines arrive on the same connection during a pumped wait in the procedure.
      RawWrite(fd, "post 2 0 0\npost 3 0 0\npost 4 0 0\n");
      loop.RunUntil([&] { return order.size() >= 3; }, 5);
    }
    if (m.msg == 3) endpoint.reset();  // the window closes while handling a message
    --depth;
    return 0;
  });
  fd = RawConnect("kestoq");
  RawWrite(fd, "post 1 0 0\n");
  loop.RunUntil([&] { return !endpoint; }, 5);
  loop.RunFor(0.05);
  EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(maxDepth, 2);
  EXPECT_EQ(RawReadAll(fd), "<closed>");
  close(fd);
  EXPECT_FALSE(FromOtherProgram([&] { return other.FindWindow("kestoq"); }));
}

}  // namespace
}  // namespace varlemo::posix
