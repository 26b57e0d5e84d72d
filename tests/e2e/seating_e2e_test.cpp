// Seating on the real program: the stand-in server sends the profiles and names a table gets
// when it fills, and the stand-in lobby sees the table window come up.

#include <gtest/gtest.h>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

// The own profile and three newcomers bring the table window up: the program minimises the
// lobby window. The names and the seated profiles seat it at server seat 1: its leave frame
// carries seat bit 2. The keep-alive runs from the login result and stops at the first name.
TEST(SeatingEndToEnd, ThreeNewcomersBringTheWindowUpAndTheNamesSeatTheTable) {
  StubServerProcess server("seating_server.txt");
  LobbyRun lobby(ServerOptions(server.Port()), "seating_lobby.txt");
  ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
  EXPECT_TRUE(lobby.Says("received send 274 61472 0 (minimise)")) << lobby.output;
  EXPECT_FALSE(lobby.Says("ending:")) << lobby.output;
  ExpectTheScenarioHeld(server);
}

}  // namespace
}  // namespace varlemo::e2e
