// The real program while it waits with events running: a leave's wait against a server that
// does not close, and a proxy connect to a host that drops the connection's first packet.
// What the lobby sends meanwhile never runs inside the wait.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

std::string Repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// A storm of forced-offs while the table leaves a server that keeps the connection open:
// one leave frame, the program stays up, answers the lobby and logs in again on its join.
TEST(WaitsEndToEnd, AStormOfForcedOffsDuringALeaveSendsOneLeaveFrame) {
  StubServerProcess server("forceoff_storm_server.txt");
  LobbyRun lobby(ServerOptions(server.Port()));
  lobby.Say("wait-window 20\nexpect 771 20\nwait 1\n" + Repeated("forceoff\n", 3000) +
            "wait 1\nquery\nexpect 0x400 10\njoin\n");
  ASSERT_TRUE(lobby.WaitFor("posted 22 0 0 (LM_JOIN)", 90000)) << lobby.output;
  // The server has the second login (its scenario's line 11).
  ASSERT_TRUE(server.WaitForOutput("matched line 11", 20000)) << server.Output();
  lobby.CloseTheTable();
  ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
  ExpectTheScenarioHeld(server);
  EXPECT_EQ(Occurrences(server.Output(), "recv cmd=16 "), 1u) << server.Output();
}

// A listening socket on loopback whose accept queue holds one connection and is never
// served: the first connection fills it, and every later one waits in vain for an answer to
// its first packet, as behind a firewall that drops it.
class SilentHost {
 public:
  SilentHost() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(fd_, 0) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no listening socket");
    port_ = ntohs(address.sin_port);
  }
  ~SilentHost() { close(fd_); }
  SilentHost(const SilentHost&) = delete;
  SilentHost& operator=(const SilentHost&) = delete;
  int Port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// The proxy host takes the program's first connection (start-up's, whose greeting it never
// answers) and drops every later one. Thousands of joins come while the first join's connect
// waits: none runs inside it; the connect fails once, its box shows once, and the program
// still answers the lobby at once and ends cleanly.
TEST(WaitsEndToEnd, ThousandsOfJoinsAgainstAProxyHostThatDropsConnections) {
  SilentHost proxy;
  LobbyRun lobby({"--server-port", "9", "--proxy-type", "5", "--proxy-host", "127.0.0.1",
                  "--proxy-port", QString::number(proxy.Port()), "--proxy-user", "varlemo",
                  "--proxy-password", "pa55word"});
  lobby.Say("wait-window 20\n" + Repeated("join\n", 6000) + "query\nexpect 0x400 10\n");
  ASSERT_TRUE(lobby.WaitFor("expected 1024 arrived", 60000)) << lobby.output;
  ASSERT_TRUE(lobby.WaitFor("message box: 请求代理失败！", 30000)) << lobby.output;
  lobby.Say("wait 2\nquery\nexpect 0x400 5\n");
  ASSERT_TRUE(lobby.WaitFor("expected 1024 arrived", 30000, 2)) << lobby.output;
  EXPECT_EQ(Occurrences(lobby.output, "message box: "), 1u) << lobby.output;
  EXPECT_EQ(Occurrences(lobby.output, "proxy: 请求代理失败！"), 1u) << lobby.output;
  lobby.CloseTheTable();
  EXPECT_EQ(lobby.Finish(60000), 0) << lobby.output;
}

}  // namespace
}  // namespace varlemo::e2e
