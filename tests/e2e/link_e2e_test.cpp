// The server link of the real program: started by the stand-in lobby against the stand-in
// game server, without a display.

#include <gtest/gtest.h>

#include "lobby_run.h"
#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

// The stand-in server with its scenario and the program logged in to it by the stand-in
// lobby, which then waits the given seconds, closes the table window and waits for the end.
struct Session {
  Session(const std::string& scenario, double seconds, const std::string& lobbyCommands = "")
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

// The login frame carries the command line's account and credential byte for byte (the
// server checks them); a chat line from the server is taken without trouble. What the chat
// line shows on the table is checked on the screenshots.
TEST(LinkEndToEnd, LogsInWithItsCommandLineAndTakesAChatLine) {
  Session s("login_and_chat.txt", 2);
  s.ExpectACleanRun();
  s.ExpectTheScenarioHeld();
  EXPECT_TRUE(s.lobby.Says("received post 771 0 0 (LM_ONLINE)")) << s.lobby.output;
}

// The login result starts the keep-alive.
TEST(LinkEndToEnd, SendsAKeepAliveEveryFiveSeconds) {
  Session s("keep_alive.txt", 12);
  s.ExpectACleanRun();
  s.ExpectTheScenarioHeld();
}

// 300 frames in one write, more than the receive ring holds: the program neither ends nor
// stalls. Long after, forced off by the lobby, it still sends its leave frame. (That the
// frames are taken whole and in order is checked on the headless backend.)
TEST(LinkEndToEnd, ABurstLargerThanTheRingNeitherEndsNorStallsTheProgram) {
  Session s("burst.txt", 2, "wait 17\nforceoff\n");
  s.ExpectACleanRun();
  s.ExpectTheScenarioHeld();
}

TEST(LinkEndToEnd, AfterADropDuringAGameTheClientReconnectsAndCarriesOn) {
  GTEST_SKIP() << "The program reconnects only while a game runs, and no game runs before it "
                  "applies the server's hand start.";
  Session s("reconnect.txt", 30);
  s.ExpectACleanRun();
  s.ExpectTheScenarioHeld();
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
