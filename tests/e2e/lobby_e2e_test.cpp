// The lobby's messages to the real program over the real window link: the stand-in lobby
// starts the program and speaks to its table window; the stand-in server sees what follows.

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

// For each line of the lobby's output that contains `from`, the lines up to the lobby's next
// message of its own (a "posted" or "sent" line).
std::vector<std::string> LinesAfterEach(const std::string& output, const std::string& from) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    const bool own =
        line.find("posted ") != std::string::npos || line.find("sent ") != std::string::npos;
    if (inside && own) inside = false;
    if (inside) lines.push_back(line);
    if (line.find(from) != std::string::npos) inside = true;
  }
  return lines;
}

struct LobbySession {
  LobbySession(const std::string& serverScenario, const std::string& lobbyScenario)
      : server(serverScenario), lobby(ServerOptions(server.Port()), lobbyScenario) {}
  void ExpectBothScenariosHeld() {
    ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
    EXPECT_FALSE(lobby.Says("varlemo-table: error")) << lobby.output;
    // Forced off, the client leaves without a word.
    for (const std::string& line : LinesAfterEach(lobby.output, "posted 1024"))
      EXPECT_EQ(line.find("received"), std::string::npos) << line;
    ExpectTheScenarioHeld(server);
  }
  StubServerProcess server;
  LobbyRun lobby;
};

// Forced off, the table sends the server its leave frame and goes quiet; asked to join, it
// connects and logs in again with the same login frame.
TEST(LobbyEndToEnd, TheLobbysForcedOffAndJoinReachTheTableAndTheServer) {
  LobbySession s("lobby_forceoff_server.txt", "lobby_forceoff.txt");
  s.ExpectBothScenariosHeld();
}

// The program answers a leave request once it is logged in.
TEST(LobbyEndToEnd, TheLobbysLeaveRequestReachesALoggedInTableAndTheServer) {
  LobbySession s("lobby_leave_server.txt", "lobby_leave.txt");
  s.ExpectBothScenariosHeld();
  EXPECT_TRUE(s.lobby.Says("received post 1024 0 0 (LM_IDLE)")) << s.lobby.output;
}

}  // namespace
}  // namespace varlemo::e2e
