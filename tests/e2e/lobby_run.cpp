#include "lobby_run.h"

#include <stdexcept>

namespace varlemo::e2e {

size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  // Each search starts one byte past the last match, so overlapping matches count: "aaa" holds
  // "aa" twice.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

QStringList ServerOptions(int port, const QString& password) {
  return {"--server-port", QString::number(port), "--password", password};
}

LobbyRun::LobbyRun(const QStringList& arguments, const std::string& scenario, Display display,
                   const std::map<QString, QString>& variables, const QString& program) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Pointing the runtime folder at the temporary folder keeps the program's windows folder and
  // lock apart from those of any other run.
  env.insert("XDG_RUNTIME_DIR", runtime_.path());
  if (display == Display::Offscreen)
    env.insert("QT_QPA_PLATFORM", "offscreen");
  else
    env.remove("QT_QPA_PLATFORM");  // the X server of the test
  for (const auto& [name, value] : variables) env.insert(name, value);
  QStringList args = {"--client", program.isEmpty() ? QString(TABLE_PROGRAM_PATH) : program};
  if (!scenario.empty())
    args << "--scenario" << QString(SCENARIO_DIR) + "/" + QString::fromStdString(scenario);
  // The caller's arguments go after the client program and scenario options.
  process_ = std::make_unique<testing::ChildProcess>(STUB_LOBBY_PATH, args + arguments, env);
}

// The lobby, asked to end, stops the program it started before it goes.
LobbyRun::~LobbyRun() = default;

void LobbyRun::Say(const std::string& commands) {
  if (!process_->Write(commands))
    throw std::runtime_error("the lobby did not take its commands: " + commands);
}

void LobbyRun::EndInput() {
  process_->CloseInput();
}

void LobbyRun::BringUpTheTable() {
  Say("wait-window 30\npost 274 61728 0\n");
}

void LobbyRun::CloseTheTable(const std::string& before) {
  // The quit is posted only after `before` has run, and the input is closed so the lobby ends once
  // the program has gone.
  Say(before + "post 16 0 0\nwait-exit 20\n");
  EndInput();
}

void LobbyRun::Quit() {
  Say("quit\n");
  EndInput();
}

void LobbyRun::Read() {
  output = process_->Output();
}

bool LobbyRun::Says(const std::string& text) {
  Read();
  return output.find(text) != std::string::npos;
}

bool LobbyRun::WaitFor(const std::string& text, int milliseconds, size_t times) {
  const bool found = process_->WaitUntil(
      [&](const std::string& out) { return Occurrences(out, text) >= times; }, milliseconds);
  Read();
  return found;
}

int LobbyRun::Finish(int milliseconds) {
  const bool ended = process_->WaitFinished(milliseconds);
  Read();
  // A lobby that did not end in time yields -1, never its exit code, even though the output is
  // still refreshed.
  return ended ? process_->ExitCode() : -1;
}

std::string LobbyRun::WindowsFolder() const {
  return runtime_.path().toStdString() + "/varlemo-windows";
}

}  // namespace varlemo::e2e
