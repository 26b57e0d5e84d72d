#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace varlemo::video_test {

// tools/stub-relay with the given simulated peers, listening on port 8888 (the port the table
// program asks for) of a loopback address that no other relay holds: each relay has one of its
// own, so that tests side by side, of this run or of another, never meet. What it prints goes
// to a file that the test reads as it looks.
class StubRelayProcess {
 public:
  explicit StubRelayProcess(const std::vector<std::string>& peers = {});
  // On the address given, where a relay of the test listened before.
  StubRelayProcess(const std::string& host, const std::vector<std::string>& peers);

  // The loopback address it listens on.
  const std::string& Host() const { return host_; }
  // Everything it printed so far.
  std::string Output() { return process_->Output(); }
  bool Says(const std::string& text) { return Output().find(text) != std::string::npos; }
  // Waits at most the time for the text to appear in what it printed; true when it has.
  bool WaitFor(const std::string& text, int milliseconds);
  // How often a line holding the text was printed so far.
  int Count(const std::string& text);
  // A command on the relay's standard input ("ask PEER NAME"), there before this returns.
  void Say(const std::string& line);
  void Kill() { process_->Kill(); }

 private:
  // Starts it on the host; false when it does not listen there.
  bool ListenOn(const std::string& host, const std::vector<std::string>& peers);
  std::string host_;
  std::unique_ptr<testing::ChildProcess> process_;
};

}  // namespace varlemo::video_test
