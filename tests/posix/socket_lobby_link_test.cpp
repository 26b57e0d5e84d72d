#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/posix/poll_loop.h"
#include "platform/posix/socket_lobby_link.h"
#include "platform/posix/window_folder.h"
#include "posix/temp_folder.h"

namespace varlemo::posix {
namespace {

using Received = std::pair<MessageDelivery, WindowMessage>;

// A window on this thread's loop and a second program's view of the link, used from another
// thread because its calls block until the window has answered.
struct LinkFixture : ::testing::Test {
  LinkFixture() : xdg("XDG_RUNTIME_DIR", runtime.path.c_str()) {}

  std::unique_ptr<WindowEndpoint> Open(const std::string& caption, int32_t result = 0) {
    return link.Listen(caption, [this, result](const WindowMessage& m, MessageDelivery d) {
      received.push_back({d, m});
      return result;
    });
  }
  // Runs a blocking call of the other program while this thread's window keeps working.
  template <typename F>
  auto FromOtherProgram(F call) {
    auto done = std::async(std::launch::async, call);
    // Short waits: the loop does not wake when the other thread finishes.
    while (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      loop.PumpEventsFor(0.005);
    return done.get();
  }
  bool WaitForMessages(size_t count) {
    return loop.RunUntil([&] { return received.size() >= count; }, 5);
  }
  // A raw connection to a window, as a peer that writes whatever it likes.
  int RawConnect(const std::string& caption) {
    const std::string path = *EndpointPath(WindowFolder("/tmp"), caption);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.data(), path.size());
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    return fd;
  }
  void RawWrite(int fd, const std::string& bytes) {
    ASSERT_EQ(send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }
  // Reads until the peer closes or time runs out.
  std::string RawReadAll(int fd) {
    std::string all;
    timeval tv{0, 200000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    for (int i = 0; i < 25; ++i) {
      loop.PumpEventsFor(0.02);
      char buf[256];
      ssize_t n = recv(fd, buf, sizeof buf, MSG_DONTWAIT);
      if (n == 0) return all + "<closed>";
      if (n > 0) all.append(buf, static_cast<size_t>(n));
    }
    return all;
  }

  TempFolder runtime;
  ScopedEnv xdg;
  PollLoop loop;
  std::vector<std::string> logs;
  SocketLobbyLink link{loop, [this](const std::string& l) { logs.push_back(l); }};
  PollLoop otherLoop;  // never run: the other program only looks up, posts and sends
  SocketLobbyLink other{otherLoop, nullptr, {0.3, "/tmp"}};
  std::vector<Received> received;
};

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
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                          [](auto& l) { return l.find("malformed") != std::string::npos; }),
            2);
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
      loop.RunFor(0.1);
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
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(RawReadAll(fd), "<closed>");
  close(fd);
  EXPECT_FALSE(FromOtherProgram([&] { return other.FindWindow("kestoq"); }));
}

}  // namespace
}  // namespace varlemo::posix
