// The real program through a real SOCKS5 proxy (microsocks, with a user and password).

#include <gtest/gtest.h>

#include "lobby_run.h"
#include "run_end.h"
#include "socks_proxy_process.h"
#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

// The lobby's command line for the program: the game server through the proxy.
QStringList ThroughProxy(const StubServerProcess& server, const SocksProxyProcess& proxy,
                         const char* proxyPassword) {
  return ServerOptions(server.Port()) +
         QStringList{"--proxy-type",     "5",
                     "--proxy-host",     "127.0.0.1",
                     "--proxy-port",     QString::number(proxy.Port()),
                     "--proxy-user",     "varlemo",
                     "--proxy-password", proxyPassword};
}

TEST(ProxyEndToEnd, TheClientLogsInThroughARealSocks5Proxy) {
  SocksProxyProcess proxy("varlemo", "pa55word");
  StubServerProcess server("proxy_login.txt");
  LobbyRun lobby(ThroughProxy(server, proxy, "pa55word"));
  lobby.CloseTheTable("wait-window 20\nexpect 771 20\nwait 2\n");
  ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
  EXPECT_FALSE(lobby.Says("proxy:")) << lobby.output;  // no failure on the way
  EXPECT_FALSE(lobby.Says("varlemo-table: error")) << lobby.output;
  // Neither secret reaches the program's output.
  EXPECT_FALSE(lobby.Says("pa55word")) << lobby.output;
  EXPECT_FALSE(lobby.Says("secret")) << lobby.output;
  ExpectTheScenarioHeld(server);
}

// The proxy refuses the password: the player is told (a message box, which the program also
// writes to its output), nothing reaches the server, and the window still closes cleanly.
TEST(ProxyEndToEnd, AWrongProxyPasswordFailsCleanly) {
  SocksProxyProcess proxy("varlemo", "pa55word");
  StubServerProcess server("no_client.txt");
  LobbyRun lobby(ThroughProxy(server, proxy, "wrong"));
  lobby.Say("wait-window 20\n");
  ASSERT_TRUE(lobby.WaitFor("proxy: 代理服务器用户验证失败！", 20000)) << lobby.output;
  lobby.CloseTheTable();
  ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
  EXPECT_FALSE(lobby.Says("wrong")) << lobby.output;

  ASSERT_TRUE(server.WaitFinished(15000)) << server.Output();
  EXPECT_EQ(server.ExitCode(), 1);
  EXPECT_NE(server.Output().find("no client connected"), std::string::npos) << server.Output();
}

}  // namespace
}  // namespace varlemo::e2e
