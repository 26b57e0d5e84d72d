// A hand on the real program, started by the stand-in lobby against the stand-in game
// server, without a display: what the program answers on the wire while a hand runs, and how
// it leaves when the game at its table ends.

#include <gtest/gtest.h>

#include "lobby_session.h"

namespace varlemo::e2e {
namespace {

// The scenario holds every answer: the side bet and the claim offer time out into a pass and
// a discard of the drawn tile. The program takes the whole hand without ending and stays
// connected until its window closes.
TEST(HandFlowEndToEnd, ASeatedTablePlaysIntoAHandAndStaysConnected) {
  LobbySession s("hand_flow.txt", 22);
  s.ExpectACleanRun();
  ExpectTheScenarioHeld(s.server);
  EXPECT_TRUE(s.lobby.Says("received post 1109 0 0 (LM_HANDSTART)")) << s.lobby.output;
}

// Players leaving and a server notice end the game with the leave frame (the scenarios expect
// it); players without coins close the connection first, so none goes out.
TEST(HandFlowEndToEnd, TheGameOverPathsLeaveTheTable) {
  struct Case {
    const char* scenario;
    bool leaveFrame;
  };
  for (Case c :
       {Case{"players_left.txt", true}, {"server_notice.txt", true}, {"coins_short.txt", false}}) {
    SCOPED_TRACE(c.scenario);
    LobbySession s(c.scenario, 6);
    s.ExpectACleanRun();
    ExpectTheScenarioHeld(s.server);
    EXPECT_EQ(s.server.Output().find("recv cmd=16") != std::string::npos, c.leaveFrame)
        << s.server.Output();
  }
}

}  // namespace
}  // namespace varlemo::e2e
