// The real program against peers that misbehave: a lobby-link peer that holds connections,
// joins that fail on a dead proxy, a lobby that answers the table's send by sending back; and
// against a broken install, picture files that are no picture files.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <filesystem>

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

#include "lobby_run.h"
#include "run_end.h"
#include "socks_proxy_process.h"
#include "stub_server_process.h"
#include "support/proc_files.h"
#include "support/window_socket.h"

namespace varlemo::e2e {
namespace {

using testing::ConnectWithin;

struct StayingTable {
  explicit StayingTable(const std::string& lobbyCommands)
      : server("stay_logged_in.txt"), lobby(ServerOptions(server.Port())) {
    lobby.CloseTheTable("wait-window 20\nexpect 771 20\n" + lobbyCommands);
  }
  void ExpectACleanEnd() {
    ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
    ExpectTheScenarioHeld(server);
  }
  StubServerProcess server;
  LobbyRun lobby;
};

// 32 connections to the table window that never say anything do not shut the lobby out: its
// state query is answered within 5 s.
TEST(RobustnessEndToEnd, ThirtyTwoSilentConnectionsDoNotShutTheLobbyOut) {
  StayingTable t("hold 32\nquery\nexpect 0x400 5\n");
  t.ExpectACleanEnd();
  EXPECT_TRUE(t.lobby.Says("holding 32 silent connections")) << t.lobby.output;
  EXPECT_TRUE(t.lobby.Says("expected 1024 arrived")) << t.lobby.output;
}

// The lobby restores the table window; the table, as it comes back, minimises the lobby with
// a sent message, which the lobby answers by sending the table a state query first. Neither
// waits for the other: the query is answered at once.
TEST(RobustnessEndToEnd, ALobbyThatAnswersTheTablesSendBySendingBackIsAnsweredAtOnce) {
  StayingTable t("on 274 send 0x465 0 0\nsend 274 61728 0\nexpect 274 5\nexpect 0x400 5\n");
  t.ExpectACleanEnd();
  EXPECT_TRUE(t.lobby.Says("sent 274 61728 0 (restore) -> 0")) << t.lobby.output;
  std::smatch m;
  const std::regex answered(
      R"(answered 274 61472 0 \(minimise\) by sending 1125 0 0 \(LM_PLAYING\) -> 0 in (\d+) ms)");
  ASSERT_TRUE(std::regex_search(t.lobby.output, m, answered)) << t.lobby.output;
  EXPECT_LT(std::stoi(m[1]), 1000) << t.lobby.output;
  EXPECT_FALSE(t.lobby.Says("no answer")) << t.lobby.output;
}

// 16 local senders send the table window state queries as fast as it takes them and never
// read the answers, each keeping 16 connections open; meanwhile 30 state queries, sent as the
// lobby sends them, each on a connection of its own, are every one answered.
TEST(RobustnessEndToEnd, EveryStateQueryIsAnsweredUnderAStormOfSendersThatNeverRead) {
  StubServerProcess server("stay_logged_in.txt");
  LobbyRun lobby(ServerOptions(server.Port()));
  lobby.Say("wait-window 20\nexpect 771 20\n");
  ASSERT_TRUE(lobby.WaitFor("expected 771 arrived", 30000)) << lobby.output;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(lobby.output, m, std::regex(R"re(table window "([^"]*)")re")));
  std::string table = lobby.WindowsFolder() + "/";
  for (unsigned char c : m[1].str()) {
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", c);
    table += std::isalnum(c) || c == '_' || c == '-' ? std::string(1, static_cast<char>(c))
                                                     : std::string(escaped);
  }
  std::atomic<bool> stop{false};
  std::atomic<long> stormQueries{0};
  std::vector<std::thread> storm;
  for (int i = 0; i < 16; ++i)
    storm.emplace_back([&] {
      std::vector<int> open;
      while (!stop) {
        const int fd = ConnectWithin(table, 0.5);
        if (fd >= 0 && send(fd, "send 1125 0 0\n", 14, MSG_NOSIGNAL | MSG_DONTWAIT) == 14)
          ++stormQueries;
        if (fd >= 0) open.push_back(fd);
        if (open.size() > 16) {
          close(open.front());
          open.erase(open.begin());
        }
      }
      for (int fd : open) close(fd);
    });
  // The probes run beside the test's thread, which keeps reading the lobby's output: the
  // lobby hears of every query answered.
  auto probing = std::async(std::launch::async, [&] {
    // The storm is on.
    for (int i = 0; i < 1000 && stormQueries == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<std::string> outcomes;
    for (int i = 0; i < 30; ++i) {
      const int fd = ConnectWithin(table, 5);
      std::string outcome = std::string("connect: ") + std::strerror(errno);
      if (fd >= 0) {
        char answer[64];
        ssize_t n = -1;
        if (send(fd, "send 1125 0 0\n", 14, MSG_NOSIGNAL) == 14)
          n = recv(fd, answer, sizeof answer, 0);
        outcome = n > 0    ? std::string(answer, static_cast<size_t>(n))
                  : n == 0 ? "closed unanswered"
                           : std::string(std::strerror(errno));
        close(fd);
      }
      outcomes.push_back(outcome);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    return outcomes;
  });
  while (probing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
    lobby.WaitFor("\x01", 20);
  const std::vector<std::string> outcomes = probing.get();
  stop = true;
  for (std::thread& t : storm) t.join();
  for (size_t i = 0; i < outcomes.size(); ++i) EXPECT_EQ(outcomes[i], "0\n") << "query " << i;
  EXPECT_GT(stormQueries, 1000);
  lobby.CloseTheTable();
  ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
  ExpectTheScenarioHeld(server);
}

// The proxy turns the start-up's attempt away once the window is up (a wrong password), and
// its box stays open; then the proxy goes, and every connection to it is refused. 50 joins
// come while the box is open: none runs inside it (no second failure, no second box), and
// the table window still answers the lobby's state query at once.
TEST(RobustnessEndToEnd, FiftyJoinsAgainstARefusingProxyShowOneBox) {
  StubServerProcess server("no_client.txt");
  auto proxy = std::make_unique<SocksProxyProcess>("varlemo", "pa55word");
  LobbyRun lobby({"--server-port", QString::number(server.Port()), "--proxy-type", "5",
                  "--proxy-host", "127.0.0.1", "--proxy-port", QString::number(proxy->Port()),
                  "--proxy-user", "varlemo", "--proxy-password", "wrong"});
  lobby.Say("wait-window 20\n");
  ASSERT_TRUE(lobby.WaitFor("message box: 代理服务器用户验证失败！", 20000)) << lobby.output;
  proxy.reset();
  std::string joins;
  for (int i = 0; i < 50; ++i) joins += "join\n";
  lobby.Say(joins + "wait 3\nquery\nexpect 0x400 1\n");
  ASSERT_TRUE(lobby.WaitFor("expected 1024 arrived", 30000)) << lobby.output;
  EXPECT_EQ(Occurrences(lobby.output, "message box: "), 1u) << lobby.output;
  EXPECT_EQ(Occurrences(lobby.output, "proxy: "), 1u) << lobby.output;
  EXPECT_FALSE(lobby.Says("socket is not closed")) << lobby.output;
  lobby.CloseTheTable();
  EXPECT_EQ(lobby.Finish(60000), 0) << lobby.output;
}

// What another user sees of the running program's command line: the account, never the
// credential or the proxy password.
TEST(RobustnessEndToEnd, TheRunningProgramsCommandLineHoldsNoSecret) {
  StubServerProcess server("stay_logged_in.txt");
  LobbyRun lobby(ServerOptions(server.Port()) + QStringList{"--proxy-password", "pr0xypass"});
  lobby.Say("wait-window 20\nexpect 771 20\n");
  ASSERT_TRUE(lobby.WaitFor("expected 771 arrived", 30000)) << lobby.output;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(lobby.output, m, std::regex(R"(started (\d+) at )")))
      << lobby.output;
  const std::string cmdline =
      testing::ReadProcFile(std::stoll(m[1].str()), "cmdline").value_or("(gone)");
  EXPECT_NE(cmdline.find("player1$"), std::string::npos) << cmdline;
  EXPECT_EQ(cmdline.find("secret"), std::string::npos) << cmdline;
  EXPECT_EQ(cmdline.find("pr0xypass"), std::string::npos) << cmdline;
  lobby.CloseTheTable();
  ASSERT_EQ(lobby.Finish(60000), 0) << lobby.output;
  ASSERT_TRUE(server.WaitFinished(10000)) << server.Output();
}

// A copy of the program whose picture folder holds a directory, a FIFO and a 3 GB file under
// pictures' names: start-up goes on at once without those pictures, each named once in the
// output, and the lobby hears the program connect.
TEST(RobustnessEndToEnd, BrokenPictureFilesNeitherCrashNorHangStartUp) {
  namespace fs = std::filesystem;
  QTemporaryDir install;
  const fs::path built = fs::path(TABLE_PROGRAM_PATH).parent_path();
  const fs::path bin = fs::path(install.path().toStdString()) / "bin";
  fs::create_directories(bin);
  fs::copy_file(TABLE_PROGRAM_PATH, bin / "varlemo-table");
  fs::copy_file(built / "chat.ini", bin / "chat.ini");
  fs::copy(built / "pictures", bin / "pictures", fs::copy_options::recursive);
  fs::create_directory_symlink(built.parent_path() / "common", bin.parent_path() / "common");
  const fs::path table = bin / "pictures" / "design" / "table_1024x768.png";
  const fs::path button = bin / "pictures" / "gif" / "101.png";
  const fs::path tile = bin / "pictures" / "gif" / "201.png";
  fs::remove(table);
  ASSERT_EQ(mkfifo(table.c_str(), 0600), 0);
  fs::remove(button);
  fs::create_directory(button);
  fs::resize_file(tile, 3ull << 30);  // sparse: no disk is used

  StubServerProcess server("stay_logged_in.txt");
  LobbyRun lobby({"--client", QString::fromStdString((bin / "varlemo-table").string()),
                  "--server-port", QString::number(server.Port()), "--password", "secret"});
  lobby.CloseTheTable("wait-window 10\nexpect 771 10\n");
  ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
  EXPECT_TRUE(lobby.Says("picture " + table.string() + " not used: a FIFO")) << lobby.output;
  EXPECT_TRUE(lobby.Says("picture " + button.string() + " not used: a directory")) << lobby.output;
  EXPECT_TRUE(lobby.Says("picture " + tile.string() + " not used: larger than")) << lobby.output;
  ExpectTheScenarioHeld(server);
}

}  // namespace
}  // namespace varlemo::e2e
