// The server link of the real program: started by the stand-in lobby against the stand-in
// game server, without a display.

#include <gtest/gtest.h>

#include "lobby_session.h"

namespace varlemo::e2e {
namespace {

using Session = LobbySession;

// The login frame carries the command line's account and credential byte for byte (the
// server checks them); a chat line from the server is taken without trouble. What the chat
// line shows on the table is checked on the screenshots.
TEST(LinkEndToEnd, LogsInWithItsCommandLineAndTakesAChatLine) {
  Session s("login_and_chat.txt", 2);
  s.ExpectACleanRun();
  ExpectTheScenarioHeld(s.server);
  EXPECT_TRUE(s.lobby.Says("received post 771 0 0 (LM_ONLINE)")) << s.lobby.output;
}

// The login result starts the keep-alive.
TEST(LinkEndToEnd, SendsAKeepAliveEveryFiveSeconds) {
  Session s("keep_alive.txt", 12);
  s.ExpectACleanRun();
  ExpectTheScenarioHeld(s.server);
}

// 300 frames in one write, more than the receive ring holds: the program neither ends nor
// stalls. Long after, forced off by the lobby, it still sends its leave frame. (That the
// frames are taken whole and in order is checked on the headless backend.)
TEST(LinkEndToEnd, ABurstLargerThanTheRingNeitherEndsNorStallsTheProgram) {
  Session s("burst.txt", 2, "wait 17\nforceoff\n");
  s.ExpectACleanRun();
  ExpectTheScenarioHeld(s.server);
}

// A hand has started, so a game runs when the server drops the client.
TEST(LinkEndToEnd, AfterADropDuringAGameTheClientReconnectsAndCarriesOn) {
  Session s("reconnect.txt", 30);
  s.ExpectACleanRun();
  ExpectTheScenarioHeld(s.server);
}

TEST(LinkEndToEnd, TheStandInServerReportsTheFirstMismatch) {
  Session s("wrong_login.txt", 5);
  s.ExpectACleanRun();
  ASSERT_TRUE(s.server.WaitFinished(10000)) << s.server.Output();
  EXPECT_EQ(s.server.ExitCode(), 1);
  const std::string out = s.server.Output();
  EXPECT_NE(out.find("recv cmd=18 CmdLogin"), std::string::npos) << out;
  EXPECT_NE(out.find("FAIL line 3: expected cmd=28 CmdReconnect"), std::string::npos) << out;
}

}  // namespace
}  // namespace varlemo::e2e
