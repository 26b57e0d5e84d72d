#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"

namespace varlemo::e2e {

// The stand-in server with its scenario and the program logged in to it by the stand-in
// lobby, which then waits the given seconds, closes the table window and waits for the end.
struct LobbySession {
  LobbySession(const std::string& scenario, double seconds, const std::string& lobbyCommands = "")
      : server(scenario), lobby(ServerOptions(server.Port())) {
    lobby.CloseTheTable("wait-window 20\nexpect 771 20\n" + lobbyCommands + "wait " +
                        std::to_string(seconds) + "\n");
  }
  // The program ended as its closed window ends it, with nothing going wrong on the way.
  void ExpectACleanRun() {
    ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 90000));
    EXPECT_FALSE(lobby.Says("varlemo-table: error")) << lobby.output;
    EXPECT_FALSE(lobby.Says("ending:")) << lobby.output;
  }
  StubServerProcess server;
  LobbyRun lobby;
};

}  // namespace varlemo::e2e
