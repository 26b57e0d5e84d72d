#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lobby_run.h"
#include "stub_server_process.h"

namespace varlemo::e2e {

// The stand-in server with its scenario and the program logged in to it by the stand-in
// lobby, which then waits the given seconds, closes the table window and waits for the end.
struct LobbySession {
  LobbySession(const std::string& scenario, double seconds, const std::string& lobbyCommands = "")
      : server(scenario),
        lobby({"--server-port", QString::number(server.Port()), "--password", "secret"}) {
    lobby.Say("wait-window 20\nexpect 771 20\n" + lobbyCommands + "wait " +
              std::to_string(seconds) + "\npost 16 0 0\nwait-exit 20\n");
    lobby.EndInput();
  }
  // The program ended as its closed window ends it, with nothing going wrong on the way.
  void ExpectACleanRun() {
    ASSERT_EQ(lobby.Finish(90000), 0) << lobby.output;
    EXPECT_TRUE(lobby.Says("client ended with status 0")) << lobby.output;
    EXPECT_FALSE(lobby.Says("varlemo-table: error")) << lobby.output;
    EXPECT_FALSE(lobby.Says("ending:")) << lobby.output;
  }
  void ExpectTheScenarioHeld() {
    ASSERT_TRUE(server.WaitFinished(10000)) << server.Output();
    EXPECT_EQ(server.ExitCode(), 0) << server.Output();
  }
  StubServerProcess server;
  LobbyRun lobby;
};

}  // namespace varlemo::e2e
