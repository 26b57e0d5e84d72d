#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "support/child_process.h"

namespace varlemo::e2e {

// How many times the text holds `what`.
size_t Occurrences(const std::string& text, const std::string& what);

// The lobby's options that log the program in to the stand-in server on the port.
QStringList ServerOptions(int port, const QString& password = "secret");

// The real table program, started by the stand-in lobby with a full lobby command line. Each
// run has a runtime folder of its own, so runs side by side share neither windows nor the
// single-copy lock. The lobby's output, which carries the program's, is kept in `output`
// as the test reads it (WaitFor, Finish, Says); it goes to a file meanwhile, never blocking
// the lobby or the program. A command the test says reaches the lobby at once.
class LobbyRun {
 public:
  // Where the program draws: without a display (the offscreen platform), or on the X
  // server of the test.
  enum class Display { Offscreen, X };

  // Starts the lobby with these options (command-line fields such as --server-port N) and
  // the program. The lobby runs the scenario from tests/e2e/scenarios, or, without one, the
  // commands given to Say(). `variables` are set for both beside the system's, such as a
  // pretended screen size (VARLEMO_SCREEN=800x600) or the camera's test pattern. `program` is
  // the table program to start, the one of the build when empty.
  explicit LobbyRun(const QStringList& arguments, const std::string& scenario = "",
                    Display display = Display::Offscreen,
                    const std::map<QString, QString>& variables = {}, const QString& program = {});
  ~LobbyRun();
  LobbyRun(const LobbyRun&) = delete;
  LobbyRun& operator=(const LobbyRun&) = delete;

  // Commands for the lobby, one a line, in the lobby's input before this returns (throws
  // when they cannot be written); EndInput when no more come.
  void Say(const std::string& commands);
  void EndInput();
  // Once the table window is there, the lobby brings it up (its restore), as a player's
  // click in the lobby does.
  void BringUpTheTable();
  // The lobby's last commands: `before`, then it closes the table window (a posted quit) and
  // waits for the program to end.
  void CloseTheTable(const std::string& before = "");
  // The lobby's last command: it asks the program to quit (a termination request).
  void Quit();
  // Reads the output until it holds the text (`times` times); false when the time is up first.
  bool WaitFor(const std::string& text, int milliseconds, size_t times = 1);
  // Waits for the lobby to end: its exit status, or -1 when it did not end in time.
  int Finish(int milliseconds);
  // Whether what the lobby printed so far holds the text.
  bool Says(const std::string& text);
  // The program's windows folder in the run's runtime folder.
  std::string WindowsFolder() const;
  // The environment the program runs in, for another program beside it.
  QProcessEnvironment Environment() const { return process_->Environment(); }

  std::string output;

 private:
  void Read();
  QTemporaryDir runtime_;
  std::unique_ptr<testing::ChildProcess> process_;
};

}  // namespace varlemo::e2e
