#pragma once

#include <QProcess>
#include <string>
#include <vector>

namespace varlemo::e2e {

// tools/stub-lobby running one scenario file from tests/e2e/scenarios, listening under its
// caption and speaking to the table window under another; it starts no client.
class StubLobbyProcess {
 public:
  StubLobbyProcess(const std::string& caption, const std::string& tableWindow,
                   const std::string& scenario);
  ~StubLobbyProcess();

  bool Finished() const { return process_.state() == QProcess::NotRunning; }
  int ExitCode() const { return process_.exitCode(); }
  // Everything it printed so far.
  std::string Output();

 private:
  QProcess process_;
  std::string output_;
};

}  // namespace varlemo::e2e
