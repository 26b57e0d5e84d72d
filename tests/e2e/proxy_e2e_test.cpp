#include <gtest/gtest.h>

#include "socks_proxy_process.h"
#include "stub_server_process.h"
#include "table_driver.h"

namespace varlemo::e2e {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

TEST(ProxyEndToEnd, TheClientLogsInThroughARealSocks5Proxy) {
  SocksProxyProcess proxy("varlemo", "pa55word");
  StubServerProcess server("proxy_login.txt");
  TableDriver driver;
  driver.ConnectThroughProxy(kLoopback, proxy.Port(), "varlemo", "pa55word", kLoopback,
                             server.Port(), "player1", "secret");
  driver.platform().RunUntil([&] { return server.Finished(); }, 20);
  ASSERT_TRUE(server.Finished()) << server.Output();
  EXPECT_EQ(server.ExitCode(), 0) << server.Output();

  Client& c = driver.client();
  EXPECT_EQ(c.link.GameLinkReady, -1);
  EXPECT_EQ(c.chatWindows.Text1.items, std::vector<std::string>{"张三说道: 通过代理"});
  EXPECT_EQ(c.ui.Sysmsg(0).items, std::vector<std::string>{"连接代理服务器成功！"});
  EXPECT_EQ(driver.platform().lobby.Posted().front(), 0x303);
  EXPECT_TRUE(driver.platform().messageBoxes.empty());
  EXPECT_TRUE(driver.platform().errors.empty());
  // Neither secret reaches the operator's log.
  for (const std::string& line : driver.platform().logLines) {
    EXPECT_EQ(line.find("pa55word"), std::string::npos) << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
  }
}

TEST(ProxyEndToEnd, AWrongProxyPasswordFailsCleanly) {
  SocksProxyProcess proxy("varlemo", "pa55word");
  StubServerProcess server("no_client.txt");
  TableDriver driver;
  driver.ConnectThroughProxy(kLoopback, proxy.Port(), "varlemo", "wrong", kLoopback, server.Port(),
                             "player1", "secret");
  QtTestPlatform& platform = driver.platform();
  platform.RunUntil([&] { return !platform.messageBoxes.empty(); }, 10);
  EXPECT_EQ(platform.messageBoxes, std::vector<std::string>{"代理服务器用户验证失败！"});
  EXPECT_EQ(driver.client().Winsock1->State(), kTcpClosed);
  EXPECT_FALSE(driver.client().TimerBong->Enabled());

  platform.RunUntil([&] { return server.Finished(); }, 10);
  ASSERT_TRUE(server.Finished());
  EXPECT_EQ(server.ExitCode(), 1);
  EXPECT_NE(server.Output().find("no client connected"), std::string::npos) << server.Output();
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_FALSE(platform.exitStatus.has_value());
}

}  // namespace
}  // namespace varlemo::e2e
