/*
 * Exercises the Qt backend through QtTestPlatform: TCP client states on a refused connection and
 * on a close right after sending, descriptor watches on the event loop, timers switched off inside
 * their own tick, and errors or program ends raised inside posted events. The last test runs the
 * POSIX socket lobby link on the same loop. Each test makes its own platform and drives it with
 * RunUntil(predicate, seconds). The platform's errors and exitStatus fields record what the loop
 * caught, so tests can check them after the run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <cstdlib>
#include <filesystem>

#include "platform/client_error.h"
#include "platform/posix/socket_lobby_link.h"
#include "platform/qt/qt_tcp_client.h"
#include "qt_test_platform.h"

namespace varlemo::qt::testing {
namespace {

TEST(QtBackend, ARefusedConnectReportsTheErrorState) {
  QtTestPlatform platform;
  int port = 0;
  {
    // Leaving the block destroys the server and closes its listener, so Connect later meets a port
    // with nothing listening.
    QTcpServer probe;  // a port that was free a moment ago and has no listener now
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    port = probe.serverPort();
  }
  auto socket = platform.CreateTcpClient();
  std::vector<int> errors;
  socket->onError = [&](int code, const std::string&) { errors.push_back(code); };
  socket->Connect("127.0.0.1", port);
  // Connect returns before the refusal is known; the failure has to arrive later through the loop.
  EXPECT_NE(socket->State(), kTcpConnected);
  platform.RunUntil([&] { return !errors.empty(); }, 5);
  EXPECT_EQ(socket->State(), kTcpError);
  // One refused attempt must raise exactly one error callback.
  EXPECT_EQ(errors.size(), 1u);
  // A socket in the error state must be closed before it can connect again. Close then moves it to
  // kTcpClosed.
  EXPECT_THROW(socket->Connect("127.0.0.1", port), ClientError);  // closed first
  socket->Close();
  EXPECT_EQ(socket->State(), kTcpClosed);
}

// What was sent reaches the peer even when the socket closes before the loop comes round.
TEST(QtBackend, BytesSentJustBeforeACloseReachThePeer) {
  QtTestPlatform platform;
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  auto socket = platform.CreateTcpClient();
  socket->Connect("127.0.0.1", server.serverPort());
  ASSERT_TRUE(platform.RunUntil([&] { return socket->State() == kTcpConnected; }, 5));
  ASSERT_TRUE(platform.RunUntil([&] { return server.hasPendingConnections(); }, 5));
  QTcpSocket* peer = server.nextPendingConnection();
  // Close follows SendData with no turn of the loop in between, so all 272 bytes are still queued
  // when the close is asked for.
  socket->SendData(std::vector<uint8_t>(272, 0x5A));
  socket->Close();
  QByteArray got;
  platform.RunUntil(
      [&] {
        // Bytes are accumulated because the peer may receive them in several chunks.
        got += peer->readAll();
        return got.size() >= 272;
      },
      5);
  EXPECT_EQ(got, QByteArray(272, 0x5A));
}

TEST(QtBackend, WatchedDescriptorsRunTheirLatestCallbackUntilUnwatched) {
  QtTestPlatform platform;
  EventLoop& loop = platform.Loop();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // Each call reads up to 16 bytes and returns read's count, which is 0 once the write end is
  // closed.
  auto drain = [&] {
    char buffer[16];
    return read(fds[0], buffer, sizeof buffer);
  };
  std::vector<std::string> calls;
  ASSERT_TRUE(loop.WatchFd(fds[0], [&] {
    drain();
    calls.push_back("first");
  }));
  ASSERT_EQ(write(fds[1], "a", 1), 1);
  platform.RunUntil([&] { return calls.size() == 1; }, 2);
  // Watching again replaces the callback; a callback may remove its own watch.
  loop.WatchFd(fds[0], [&] {
    drain();
    calls.push_back("second");
    loop.UnwatchFd(fds[0]);
  });
  ASSERT_EQ(write(fds[1], "b", 1), 1);
  platform.RunUntil([&] { return calls.size() == 2; }, 2);
  ASSERT_EQ(write(fds[1], "c", 1), 1);
  // The predicate never holds, so this runs the loop for the full 0.3 s. The c written after the
  // unwatch must bring no third call.
  platform.RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  // The end of the stream is readable too.
  loop.WatchFd(fds[0], [&] {
    if (drain() == 0) {
      calls.push_back("end");
      loop.UnwatchFd(fds[0]);
    }
  });
  // Closing the write end makes the read end readable with read returning 0, which the callback
  // takes as the end.
  close(fds[1]);
  platform.RunUntil([&] { return calls.size() == 3; }, 2);
  EXPECT_EQ(calls.back(), "end");
  close(fds[0]);
  // No callback threw, since the platform collects errors thrown from events.
  EXPECT_TRUE(platform.errors.empty());
}

TEST(QtBackend, ATimerThatSwitchesItselfOffIsNotReentered) {
  QtTestPlatform platform;
  auto timer = platform.Loop().CreateTimer();
  int depth = 0, maxDepth = 0, ticks = 0;
  // Each tick switches the timer off and pumps events for 0.12 s in 0.02 s slices, six times the
  // 20 ms interval, before switching it back on. A maxDepth of 1 shows that no tick nested inside
  // another while the timer was off.
  timer->onTimer = [&] {
    timer->SetEnabled(false);
    maxDepth = std::max(maxDepth, ++depth);
    ++ticks;
    const double until = platform.Loop().MonotonicSeconds() + 0.12;
    while (platform.Loop().MonotonicSeconds() < until) platform.Loop().PumpEventsFor(0.02);
    timer->SetEnabled(true);
    --depth;
  };
  timer->SetInterval(20);
  timer->SetEnabled(true);
  platform.RunUntil([&] { return ticks >= 3; }, 5);
  EXPECT_GE(ticks, 3);
  EXPECT_EQ(maxDepth, 1);
}

// Off inside its tick and on again at once it keeps ticking; off for good it stops, even
// while the tick still pumps events.
TEST(QtBackend, ATimerSwitchedOffInItsTickStopsUnlessSwitchedOnAgain) {
  QtTestPlatform platform;
  auto again = platform.Loop().CreateTimer();
  auto once = platform.Loop().CreateTimer();
  int againTicks = 0, onceTicks = 0;
  // Switched off and straight back on within one tick, this timer must keep firing every 10 ms.
  again->onTimer = [&] {
    again->SetEnabled(false);
    ++againTicks;
    again->SetEnabled(true);
  };
  // This one stays off and pumps events for 50 ms, five intervals, during which no second tick may
  // arrive.
  once->onTimer = [&] {
    once->SetEnabled(false);
    ++onceTicks;
    platform.Loop().PumpEventsFor(0.05);
  };
  for (Timer* timer : {again.get(), once.get()}) {
    timer->SetInterval(10);
    timer->SetEnabled(true);
  }
  // About ten intervals of again give once many chances to fire wrongly.
  platform.RunUntil([&] { return againTicks >= 10; }, 5);
  EXPECT_GE(againTicks, 10);
  EXPECT_TRUE(again->Enabled());
  EXPECT_EQ(onceTicks, 1);
  EXPECT_FALSE(once->Enabled());
}

TEST(QtBackend, AnErrorInAnEventHandlerStopsAtTheEventAndIsReported) {
  QtTestPlatform platform;
  bool after = false;
  // The first event throws. The loop must stop the error at that event, record boom, and still run
  // the second event.
  platform.Loop().Post([] { throw ClientError("boom"); });
  platform.Loop().Post([&] { after = true; });
  platform.RunUntil([&] { return after; }, 2);
  EXPECT_TRUE(after);
  EXPECT_EQ(platform.errors, std::vector<std::string>{"boom"});

  // A program end unwinds to its event and is recorded.
  QtTestPlatform ending;
  // EndProgram inside an event unwinds only to that event and sets exitStatus to 3. It is not
  // counted as an error, and this test process keeps running.
  ending.Loop().Post([&] { ending.EndProgram(3); });
  ending.RunUntil([&] { return ending.exitStatus.has_value(); }, 2);
  EXPECT_EQ(ending.exitStatus, 3);
  EXPECT_TRUE(ending.errors.empty());
}

TEST(QtBackend, AWatchedDescriptorRunsItsCallbackUntilUnwatchedEvenFromInside) {
  QtTestPlatform platform;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  int calls = 0;
  // Three bytes are written, and each call reads one. Unwatching from inside on the second call
  // leaves the third byte unread, and that byte must not bring a third call during the 0.2 s that
  // follow.
  ASSERT_TRUE(platform.Loop().WatchFd(fds[0], [&] {
    char byte;
    (void)!read(fds[0], &byte, 1);
    if (++calls == 2) platform.Loop().UnwatchFd(fds[0]);
  }));
  for (int i = 0; i < 3; ++i) ASSERT_EQ(write(fds[1], "x", 1), 1);
  platform.RunUntil([&] { return calls >= 2; }, 2);
  platform.RunUntil([] { return false; }, 0.2);
  EXPECT_EQ(calls, 2);
  close(fds[0]);
  close(fds[1]);
}

// The window link of the desktop runs on the Qt loop: a message posted to a window of this
// process reaches its procedure.
TEST(QtBackend, TheWindowLinkDeliversPostedMessagesOnTheQtLoop) {
  // mkdtemp rewrites the XXXXXX in place, which is why the template is a writable array.
  char folder[] = "/tmp/varlemo-qt-link-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  // The old value is saved so that XDG_RUNTIME_DIR can be put back after the test points it at the
  // fresh folder.
  const char* old = std::getenv("XDG_RUNTIME_DIR");
  const std::string saved = old ? old : "";
  setenv("XDG_RUNTIME_DIR", folder, 1);
  {
    QtTestPlatform platform;
    posix::SocketLobbyLink link(platform.Loop(), nullptr);
    std::vector<WindowMessage> received;
    auto window = link.Listen("桌子", [&](const WindowMessage& m, MessageDelivery) {
      received.push_back(m);
      return 0;
    });
    ASSERT_TRUE(window->Reachable());
    // The message is posted by name to the window this same process is listening on, and it must
    // reach the procedure through the Qt loop.
    EXPECT_TRUE(link.PostMessage("桌子", {0x303, 1, 2}));
    platform.RunUntil([&] { return !received.empty(); }, 3);
    EXPECT_EQ(received, (std::vector<WindowMessage>{{0x303, 1, 2}}));
  }
  if (old)
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace varlemo::qt::testing
