#include <gtest/gtest.h>

#include <sstream>

#include "link/lobby_window.h"
#include "posix/temp_folder.h"
#include "stub_lobby_process.h"
#include "stub_server_process.h"
#include "table_driver.h"

namespace varlemo::e2e {
namespace {

const std::string kLobbyCaption = "测试大厅";
const std::string kTableCaption = "测试麻将桌";

// The lines the stand-in lobby printed after the first one that contains `from`.
std::vector<std::string> LinesAfter(const std::string& output, const std::string& from) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  bool seen = false;
  for (std::string line; std::getline(in, line);) {
    if (seen) lines.push_back(line);
    seen = seen || line.find(from) != std::string::npos;
  }
  return lines;
}

// The stand-in lobby and the client's table window on the real window link, the client logged
// in to the stand-in server with no game running.
TEST(LobbyEndToEnd, TheLobbysLeaveJoinAndForcedOffReachTheTableAndTheServer) {
  posix::TempFolder runtime;
  posix::ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path.c_str());
  StubServerProcess server("lobby_leave_server.txt");
  TableDriver driver;
  QtTestPlatform& platform = driver.platform();
  platform.programFolder = runtime.path;
  platform.UseWindowLink();
  Client& c = driver.client();
  c.state.login.LobbyCaption = kLobbyCaption;
  c.state.custom[0].seat = 2;
  c.ui.MainForm.Caption = kTableCaption;
  InstallLobbyWindowProc(c);
  driver.Connect("127.0.0.1", server.Port(), "player1", "secret");
  ASSERT_TRUE(platform.RunUntil([&] { return c.state.login.LoginOK != 0; }, 10)) << server.Output();

  StubLobbyProcess lobby(kLobbyCaption, kTableCaption, "lobby_leave.txt");
  platform.RunUntil([&] { return lobby.Finished() && server.Finished(); }, 40);
  for (const std::string& e : platform.errors) ADD_FAILURE() << e;
  const std::string lobbyOutput = lobby.Output();
  ASSERT_TRUE(lobby.Finished()) << lobbyOutput;
  EXPECT_EQ(lobby.ExitCode(), 0) << lobbyOutput;
  EXPECT_NE(lobbyOutput.find("received post 1024 0 0 (LM_IDLE)"), std::string::npos) << lobbyOutput;
  EXPECT_NE(lobbyOutput.find("received post 771 0 0 (LM_ONLINE)"), std::string::npos)
      << lobbyOutput;
  // Forced off, the client leaves without answering.
  for (const std::string& line : LinesAfter(lobbyOutput, "posted 1024"))
    EXPECT_EQ(line.find("received"), std::string::npos) << line;
  ASSERT_TRUE(server.Finished()) << server.Output();
  EXPECT_EQ(server.ExitCode(), 0) << server.Output();

  EXPECT_EQ(c.Winsock1->State(), kTcpClosed);
  EXPECT_EQ(c.ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_FALSE(platform.exitStatus.has_value());
}

}  // namespace
}  // namespace varlemo::e2e
