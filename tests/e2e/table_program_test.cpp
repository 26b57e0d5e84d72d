// The real table program, started by the stand-in lobby with a full command line, against
// the stand-in game server on loopback, without a display (QT_QPA_PLATFORM=offscreen).

#include <gtest/gtest.h>

#include <QProcess>
#include <filesystem>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

QStringList ServerPort(const StubServerProcess& server) {
  return ServerOptions(server.Port(), "pa55-word");
}

TEST(TableProgram, LogsInAnswersTheLobbyAndEndsCleanlyWhenItsWindowIsClosed) {
  StubServerProcess server("table_program.txt");
  LobbyRun lobby(ServerPort(server), "lobby_closes_table.txt");
  ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));
  EXPECT_TRUE(lobby.Says("received post 771 0 0 (LM_ONLINE)")) << lobby.output;
  EXPECT_TRUE(lobby.Says("received post 1024 0 0 (LM_IDLE)")) << lobby.output;
  // The client's own output goes through the lobby's: the credential is never in it.
  EXPECT_FALSE(lobby.Says("pa55-word")) << lobby.output;

  ASSERT_NO_FATAL_FAILURE(ExpectTheScenarioHeld(server));
  // The table window left the window link with the program.
  EXPECT_TRUE(std::filesystem::is_empty(lobby.WindowsFolder()));
}

TEST(TableProgram, ATerminationRequestClosesTheWindowAndEndsCleanly) {
  StubServerProcess server("table_program.txt");
  LobbyRun lobby(ServerPort(server));
  // The second LM_ONLINE comes with the server's login result: the login is through.
  lobby.Say("wait-window 20\nexpect 771 20\nexpect 771 20\n");
  lobby.Quit();
  ASSERT_NO_FATAL_FAILURE(ExpectACleanExit(lobby, 60000));  // status 0: not by a signal
  ExpectTheScenarioHeld(server);
}

// Fifteen seconds after a hand's results the ready countdown has run out: the client tells the
// server it is ready for the next hand (the scenario's line 21).
TEST(TableProgram, FifteenSecondsAfterAHandsResultsTheClientIsReady) {
  StubServerProcess server("end_of_hand_ready.txt");
  LobbyRun lobby(ServerPort(server));
  lobby.Say("wait-window 20\nexpect 771 20\n");
  ASSERT_TRUE(lobby.WaitFor("771 arrived", 20000)) << lobby.output;
  EXPECT_TRUE(server.WaitForOutput("matched line 21", 40000)) << server.Output();
  lobby.CloseTheTable();
  ASSERT_EQ(lobby.Finish(60000), 0) << lobby.output;
  ExpectTheScenarioHeld(server);
}

// While the program runs, a second copy for the same user refuses to start.
TEST(TableProgram, ASecondCopyForTheSameUserRefusesToStart) {
  StubServerProcess server("table_program.txt");
  LobbyRun lobby(ServerPort(server));
  lobby.Say("wait-window 20\nexpect 771 20\n");
  ASSERT_TRUE(lobby.WaitFor("771 arrived", 20000)) << lobby.output;
  QProcess second;
  second.setProcessEnvironment(lobby.Environment());
  second.setProcessChannelMode(QProcess::MergedChannels);
  second.start(TABLE_PROGRAM_PATH, {"other$pw$127.0.0.1$1$room$0$$0$$$1$L$T$"});
  std::string output;
  for (int i = 0; i < 200 && output.find("another copy") == std::string::npos; ++i) {
    second.waitForReadyRead(100);
    output += second.readAll().toStdString();
  }
  // The warning box waits for a click that never comes here.
  EXPECT_NE(output.find("varlemo-table: another copy of the program runs; ending"),
            std::string::npos)
      << output;
  second.kill();
  second.waitForFinished(2000);
  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
}

// A command line that cannot be used ends the program with one line saying why, and the
// lobby window comes back.
TEST(TableProgram, ABadPortEndsStartUpWithOneLineAndTheLobbyBack) {
  LobbyRun lobby({"--server-port", "70000", "--password", "pa55-word"});
  lobby.Say("wait-exit 20\n");
  lobby.EndInput();
  ASSERT_EQ(lobby.Finish(60000), 0) << lobby.output;
  EXPECT_TRUE(
      lobby.Says("varlemo-table: start-up failed: server port out of range; back to the "
                 "lobby\n"))
      << lobby.output;
  EXPECT_TRUE(lobby.Says("received send 274 61728 0 (restore)")) << lobby.output;
  EXPECT_TRUE(lobby.Says("client ended with status 1")) << lobby.output;
  EXPECT_FALSE(lobby.Says("pa55-word")) << lobby.output;
}

}  // namespace
}  // namespace varlemo::e2e
