#include "lobby_run.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <stdexcept>

namespace varlemo::e2e {

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

QStringList ServerOptions(int port, const QString& password) {
  return {"--server-port", QString::number(port), "--password", password};
}

LobbyRun::LobbyRun(const QStringList& arguments, const std::string& scenario, Display display,
                   const std::map<QString, QString>& variables, const QString& program) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", runtime_.path());
  if (display == Display::Offscreen)
    env.insert("QT_QPA_PLATFORM", "offscreen");
  else
    env.remove("QT_QPA_PLATFORM");  // the X server of the test
  for (const auto& [name, value] : variables) env.insert(name, value);
  process_.setProcessEnvironment(env);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  QStringList args = {"--client", program.isEmpty() ? QString(TABLE_PROGRAM_PATH) : program};
  if (!scenario.empty())
    args << "--scenario" << QString(SCENARIO_DIR) + "/" + QString::fromStdString(scenario);
  process_.start(STUB_LOBBY_PATH, args + arguments);
  if (!process_.waitForStarted(5000)) throw std::runtime_error("stub-lobby did not start");
}

LobbyRun::~LobbyRun() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(2000);
  }
}

void LobbyRun::Say(const std::string& commands) {
  process_.write(commands.data(), static_cast<qint64>(commands.size()));
}

void LobbyRun::EndInput() {
  process_.closeWriteChannel();
}

void LobbyRun::BringUpTheTable() {
  Say("wait-window 30\npost 274 61728 0\n");
}

void LobbyRun::CloseTheTable(const std::string& before) {
  Say(before + "post 16 0 0\nwait-exit 20\n");
  EndInput();
}

void LobbyRun::Quit() {
  Say("quit\n");
  EndInput();
}

void LobbyRun::Read() {
  output += process_.readAll().toStdString();
}

bool LobbyRun::WaitFor(const std::string& text, int milliseconds, size_t times) {
  QElapsedTimer clock;
  clock.start();
  Read();
  while (Occurrences(output, text) < times) {
    if (clock.elapsed() > milliseconds) return false;
    process_.waitForReadyRead(100);
    Read();
  }
  return true;
}

int LobbyRun::Finish(int milliseconds) {
  const bool ended =
      process_.state() == QProcess::NotRunning || process_.waitForFinished(milliseconds);
  Read();
  return ended ? process_.exitCode() : -1;
}

std::string LobbyRun::WindowsFolder() const {
  return runtime_.path().toStdString() + "/varlemo-windows";
}

}  // namespace varlemo::e2e
