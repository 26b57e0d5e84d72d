#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/posix/poll_loop.h"
#include "platform/posix/socket_lobby_link.h"
#include "platform/posix/window_folder.h"
#include "posix/temp_folder.h"

namespace varlemo::posix {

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

  // Whether the window has closed the connection (what it sent is skipped).
  static bool ClosedByWindow(int fd) {
    char buf[256];
    ssize_t n;
    while ((n = recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0) {
    }
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
  }
  // How many log lines hold the text.
  long Logged(const std::string& text) const {
    return std::count_if(logs.begin(), logs.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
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

}  // namespace varlemo::posix
