#include "run_end.h"

#include <gtest/gtest.h>

#include "lobby_run.h"
#include "stub_server_process.h"

namespace varlemo::e2e {

void ExpectTheScenarioHeld(StubServerProcess& server, int milliseconds) {
  // An ASSERT returns from this helper only, so a server that has not ended skips the exit-code
  // check.
  ASSERT_TRUE(server.WaitFinished(milliseconds)) << server.Output();
  EXPECT_EQ(server.ExitCode(), 0) << server.Output();
}

void ExpectACleanExit(LobbyRun& lobby, int milliseconds) {
  ASSERT_EQ(lobby.Finish(milliseconds), 0) << lobby.output;
  EXPECT_TRUE(lobby.Says("client ended with status 0")) << lobby.output;
}

void CloseTableAndCheck(LobbyRun& lobby, StubServerProcess& server, const std::string& before,
                        int serverMilliseconds) {
  lobby.CloseTheTable(before);
  // This wait is soft: a program that never reports status 0 still lets the server's scenario be
  // checked.
  EXPECT_TRUE(lobby.WaitFor("client ended with status 0", 30000)) << lobby.output;
  ExpectTheScenarioHeld(server, serverMilliseconds);
}

void QuitAndCheck(LobbyRun& lobby, StubServerProcess& server) {
  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
  ExpectTheScenarioHeld(server);
}

}  // namespace varlemo::e2e
