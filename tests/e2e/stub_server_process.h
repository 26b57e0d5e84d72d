#pragma once

#include <QStringList>
#include <functional>
#include <regex>
#include <string>

#include "support/child_process.h"

namespace varlemo::e2e {

// tools/stub-server on a free port, running one scenario file from tests/e2e/scenarios on the
// host (127.0.0.1 unless given), or with the arguments given (its hand mode; "--host" among
// them picks the address). What it prints goes to a file that the test reads as it looks.
class StubServerProcess {
 public:
  explicit StubServerProcess(const std::string& scenario, const std::string& host = "127.0.0.1");
  explicit StubServerProcess(const QStringList& arguments);

  int Port() const { return port_; }
  bool Finished() const { return !process_.Running(); }
  // Waits at most the time for the server to end; true when it has.
  bool WaitFinished(int milliseconds) { return process_.WaitFinished(milliseconds); }
  int ExitCode() const { return process_.ExitCode(); }
  // Everything it printed so far.
  std::string Output() { return process_.Output(); }
  // Waits at most the time for the text to appear in what it prints (`times` times); true
  // when it has.
  bool WaitForOutput(const std::string& text, int milliseconds, size_t times = 1);
  // Waits at most the time for a line of what it prints to match; true when one has.
  bool WaitForOutput(const std::regex& line, int milliseconds);
  // A line on its standard input, which a scenario's `cue` step waits for; there before this
  // returns.
  void Cue();

 private:
  testing::ChildProcess process_;
  int port_ = 0;
};

}  // namespace varlemo::e2e
