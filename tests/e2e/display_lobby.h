#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <string>

namespace varlemo::e2e {

// The stand-in lobby starting the real table program on the X server of the test, in a
// runtime folder of its own; commands go to the lobby's standard input.
struct DisplayLobby {
  // args: the lobby's options after --client; variables: set for both beside the system's.
  explicit DisplayLobby(const QStringList& args, const std::map<QString, QString>& variables = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.remove("QT_QPA_PLATFORM");  // the X server of the test
    for (const auto& [name, value] : variables) env.insert(name, value);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(STUB_LOBBY_PATH, QStringList{"--client", TABLE_PROGRAM_PATH} + args);
  }
  ~DisplayLobby() {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(2000);
    }
  }
  void Say(const char* commands) { process.write(commands); }
  // Reads the lobby's output until it holds the text or the time is up.
  bool WaitFor(const std::string& text, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (output.find(text) == std::string::npos) {
      if (clock.elapsed() > milliseconds) return false;
      process.waitForReadyRead(100);
      output += process.readAll().toStdString();
    }
    return true;
  }
  // What it printed so far.
  const std::string& Output() {
    process.waitForReadyRead(10);
    output += process.readAll().toStdString();
    return output;
  }

  QTemporaryDir runtime;
  QProcess process;
  std::string output;
};

}  // namespace varlemo::e2e
