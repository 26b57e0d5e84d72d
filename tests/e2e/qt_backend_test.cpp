/*
 * Checks the Qt platform layer against a real event loop. A connect to a port that was freed a
 * moment ago must fail into the error state, and a timer that switches itself off while it pumps
 * events must not be entered again. An exception thrown in a posted event is recorded while the
 * later events still run, and EndProgram leaves only an exit status.
 */
#include <gtest/gtest.h>

#include <QTcpServer>

#include "platform/client_error.h"
#include "platform/qt/qt_tcp_client.h"
#include "qt_test_platform.h"

namespace varlemo::e2e {
namespace {

TEST(QtBackend, ARefusedConnectReportsTheErrorState) {
  QtTestPlatform platform;
  int port = 0;
  {
    QTcpServer probe;  // a port that was free a moment ago and has no listener now
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    // The probe closes when this scope ends, so the port is known to be free but has no listener.
    port = probe.serverPort();
  }
  auto socket = platform.CreateTcpClient();
  std::vector<int> errors;
  socket->onError = [&](int code, const std::string&) { errors.push_back(code); };
  socket->Connect("127.0.0.1", port);
  // The connect does not finish at once; the refusal only arrives through the event loop.
  EXPECT_NE(socket->State(), kTcpConnected);
  platform.RunUntil([&] { return !errors.empty(); }, 5);
  EXPECT_EQ(socket->State(), kTcpError);
  EXPECT_EQ(errors.size(), 1u);
  // A socket left in the error state refuses a new Connect until it is closed.
  EXPECT_THROW(socket->Connect("127.0.0.1", port), ClientError);  // closed first
  socket->Close();
  EXPECT_EQ(socket->State(), kTcpClosed);
}

TEST(QtBackend, ATimerThatSwitchesItselfOffIsNotReentered) {
  QtTestPlatform platform;
  auto timer = platform.Loop().CreateTimer();
  int depth = 0, maxDepth = 0, ticks = 0;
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

TEST(QtBackend, AnErrorInAnEventHandlerStopsAtTheEventAndIsReported) {
  QtTestPlatform platform;
  bool after = false;
  platform.Loop().Post([] { throw ClientError("boom"); });
  platform.Loop().Post([&] { after = true; });
  platform.RunUntil([&] { return after; }, 2);
  EXPECT_TRUE(after);
  EXPECT_EQ(platform.errors, std::vector<std::string>{"boom"});

  // A program end unwinds to its event and is recorded.
  QtTestPlatform ending;
  ending.Loop().Post([&] { ending.EndProgram(3); });
  ending.RunUntil([&] { return ending.exitStatus.has_value(); }, 2);
  EXPECT_EQ(ending.exitStatus, 3);
  EXPECT_TRUE(ending.errors.empty());
}

}  // namespace
}  // namespace varlemo::e2e
