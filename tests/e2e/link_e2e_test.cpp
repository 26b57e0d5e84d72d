#include <gtest/gtest.h>

#include <QCoreApplication>

#include "link/packet_codec.h"
#include "stub_server_process.h"
#include "table_driver.h"

namespace varlemo::e2e {
namespace {

constexpr const char* kHost = "127.0.0.1";

struct Session {
  explicit Session(const std::string& scenario) : server(scenario) {
    driver.Connect(kHost, server.Port(), "player1", "secret");
  }
  // Runs the client until the server has gone through its scenario.
  void RunScenario(double seconds) {
    driver.platform().RunUntil([&] { return server.Finished(); }, seconds);
    ASSERT_TRUE(server.Finished()) << server.Output();
    EXPECT_EQ(server.ExitCode(), 0) << server.Output();
    EXPECT_TRUE(driver.platform().errors.empty());
    EXPECT_FALSE(driver.platform().exitStatus.has_value());
  }
  StubServerProcess server;
  TableDriver driver;
};

TEST(LinkEndToEnd, LogsInAndShowsAChatLineFromTheServer) {
  Session s("login_and_chat.txt");
  s.RunScenario(15);
  Client& c = s.driver.client();
  EXPECT_EQ(c.chatWindows.Text1.items, std::vector<std::string>{"张三说道: 大家好"});
  EXPECT_EQ(c.ui.Sysmsg(1).items, std::vector<std::string>{"张三说道: 大家好"});
  std::vector<int> commands;
  for (const MsgInfo& m : s.driver.ports().dispatched) commands.push_back(m.itype);
  EXPECT_EQ(commands, (std::vector<int>{CmdLogin, CmdChat}));
  EXPECT_EQ(s.driver.platform().lobby.Posted().back(), 0x303);
}

TEST(LinkEndToEnd, SendsAKeepAliveEveryFiveSeconds) {
  Session s("keep_alive.txt");
  s.RunScenario(20);
}

TEST(LinkEndToEnd, ABurstLargerThanTheRingIsDispatchedInOrder) {
  Session s("burst.txt");
  s.RunScenario(15);
  auto& dispatched = s.driver.ports().dispatched;
  // The server has gone; what it sent before is still being taken, one frame per tick.
  s.driver.platform().RunUntil([&] { return dispatched.size() >= 301; }, 30);
  ASSERT_EQ(dispatched.size(), 301u);
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(dispatched[static_cast<size_t>(i) + 1].itype, CmdHandResult);
    ASSERT_EQ(dispatched[static_cast<size_t>(i) + 1].value[0], i);
  }
  s.driver.platform().RunUntil([&] { return s.driver.client().Winsock1->State() == kTcpClosed; },
                               2);
  EXPECT_EQ(s.driver.client().Winsock1->State(), kTcpClosed);
  EXPECT_FALSE(s.driver.platform().exitStatus.has_value());
}

TEST(LinkEndToEnd, AfterADropDuringAGameTheClientReconnectsAndCarriesOn) {
  Session s("reconnect.txt");
  Client& c = s.driver.client();
  QtTestPlatform& platform = s.driver.platform();
  ASSERT_TRUE(platform.RunUntil([&] { return c.state.login.LoginOK != 0; }, 10))
      << s.server.Output();
  c.state.login.GameRunning = -1;  // a hand is under way
  // The server closes the connection; the reconnect window makes its attempts, hidden.
  ASSERT_TRUE(platform.RunUntil([&] { return c.frmReconnect.loaded; }, 5)) << s.server.Output();
  EXPECT_FALSE(c.frmReconnect.Visible);
  ASSERT_TRUE(platform.RunUntil([&] { return !c.chatWindows.Text1.items.empty(); }, 15))
      << s.server.Output();
  EXPECT_EQ(c.chatWindows.Text1.items, std::vector<std::string>{"张三说道: 欢迎回来"});
  // The window closes at its first tick after the link is up again.
  EXPECT_TRUE(platform.RunUntil([&] { return !c.frmReconnect.loaded; }, 4));
  EXPECT_EQ(c.frmReconnect.ReconnectTries, 1);
  MsgInfo thanks;
  thanks.itype = CmdChat;
  thanks.seat = 1;
  c.link.ChatText = "谢谢";
  SendGameMessage(c, thanks);
  s.RunScenario(15);
  EXPECT_EQ(c.link.LoginPacket[3], CmdReconnect);
  EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST(LinkEndToEnd, TheStandInServerReportsTheFirstMismatch) {
  Session s("wrong_login.txt");
  s.driver.platform().RunUntil([&] { return s.server.Finished(); }, 15);
  ASSERT_TRUE(s.server.Finished());
  EXPECT_EQ(s.server.ExitCode(), 1);
  const std::string out = s.server.Output();
  EXPECT_NE(out.find("recv cmd=18"), std::string::npos) << out;
  EXPECT_NE(out.find("FAIL line 3: expected cmd=28"), std::string::npos) << out;
}

}  // namespace
}  // namespace varlemo::e2e

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
