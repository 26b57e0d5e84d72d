#pragma once

#include <QProcess>
#include <string>
#include <vector>

namespace varlemo::video_test {

// tools/stub-relay listening on host:8888 with the given simulated peers.
class StubRelayProcess {
 public:
  StubRelayProcess(const std::string& host, const std::vector<std::string>& peers = {});
  ~StubRelayProcess();

  // Everything it printed so far.
  std::string Output();
  bool Says(const std::string& text) { return Output().find(text) != std::string::npos; }
  // How often a line holding the text was printed so far.
  int Count(const std::string& text);
  // A command on the relay's standard input ("ask PEER NAME").
  void Say(const std::string& line);
  void Kill();

 private:
  QProcess process_;
  std::string output_;
};

}  // namespace varlemo::video_test
