// The real table program, started by the stand-in lobby with a full command line, against
// the stand-in game server on loopback, without a display (QT_QPA_PLATFORM=offscreen).

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>

#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

// The stand-in lobby running its scenario with the table program as its client; each run
// has a runtime folder of its own, so runs side by side neither share windows nor the lock.
struct LobbyRun {
  LobbyRun(const std::string& scenario, const QStringList& fields) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = {"--client", TABLE_PROGRAM_PATH, "--password", "pa55-word"};
    if (!scenario.empty()) args << "--scenario" << QString(SCENARIO_DIR) + "/" + scenario.c_str();
    process.start(STUB_LOBBY_PATH, args + fields);
  }
  ~LobbyRun() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(2000);
    }
  }
  // Waits for the lobby to end; its exit status, or -1 when it did not end in time.
  int Finish(int milliseconds) {
    if (!process.waitForFinished(milliseconds)) return -1;
    output = process.readAll().toStdString();
    return process.exitCode();
  }
  bool Says(const std::string& text) const { return output.find(text) != std::string::npos; }

  QTemporaryDir runtime;
  QProcess process;
  std::string output;
};

TEST(TableProgram, LogsInAnswersTheLobbyAndEndsCleanlyWhenItsWindowIsClosed) {
  StubServerProcess server("table_program.txt");
  LobbyRun lobby("lobby_closes_table.txt", {"--server-port", QString::number(server.Port())});
  ASSERT_EQ(lobby.Finish(60000), 0) << lobby.output;
  EXPECT_TRUE(lobby.Says("received post 771 0 0 (LM_ONLINE)")) << lobby.output;
  EXPECT_TRUE(lobby.Says("received post 1024 0 0 (LM_IDLE)")) << lobby.output;
  EXPECT_TRUE(lobby.Says("client ended with status 0")) << lobby.output;
  // The client's own output goes through the lobby's: the credential is never in it.
  EXPECT_FALSE(lobby.Says("pa55-word")) << lobby.output;

  ASSERT_TRUE(server.WaitFinished(10000)) << server.Output();
  EXPECT_EQ(server.ExitCode(), 0) << server.Output();
  // The table window left the window link with the program.
  const std::string windows = lobby.runtime.path().toStdString() + "/varlemo-windows";
  EXPECT_TRUE(std::filesystem::is_empty(windows));
}

TEST(TableProgram, ATerminationRequestClosesTheWindowAndEndsCleanly) {
  StubServerProcess server("table_program.txt");
  LobbyRun lobby("", {"--server-port", QString::number(server.Port())});
  lobby.process.write("wait-window 20\nexpect 771 20\nquit\n");
  lobby.process.closeWriteChannel();
  ASSERT_EQ(lobby.Finish(60000), 0) << lobby.output;
  EXPECT_TRUE(lobby.Says("client ended with status 0")) << lobby.output;  // not by a signal
  ASSERT_TRUE(server.WaitFinished(10000)) << server.Output();
  EXPECT_EQ(server.ExitCode(), 0) << server.Output();
}

// While the program runs, a second copy for the same user refuses to start.
TEST(TableProgram, ASecondCopyForTheSameUserRefusesToStart) {
  StubServerProcess server("table_program.txt");
  LobbyRun lobby("", {"--server-port", QString::number(server.Port())});
  lobby.process.write("wait-window 20\nexpect 771 20\n");
  QProcess second;
  second.setProcessEnvironment(lobby.process.processEnvironment());
  second.setProcessChannelMode(QProcess::MergedChannels);
  std::string said;
  for (int i = 0; i < 200 && said.find("771 arrived") == std::string::npos; ++i) {
    lobby.process.waitForReadyRead(100);
    said += lobby.process.readAll().toStdString();
  }
  ASSERT_NE(said.find("771 arrived"), std::string::npos) << said;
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
  lobby.process.write("quit\n");
  lobby.process.closeWriteChannel();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
}

// A command line that cannot be used ends the program with one line saying why, and the
// lobby window comes back.
TEST(TableProgram, ABadPortEndsStartUpWithOneLineAndTheLobbyBack) {
  LobbyRun lobby("", {"--server-port", "70000"});
  lobby.process.write("wait-exit 20\n");
  lobby.process.closeWriteChannel();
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
