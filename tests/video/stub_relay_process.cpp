/*
 * Starts the stub-relay executable as a child process listening on port 8888 of a loopback
 * address, with the given peers, and waits for its "listening on" line. Say writes one command
 * line to its input, and Count counts how often a text appears in its output.
 */
#include "stub_relay_process.h"

#include <QStringList>
#include <stdexcept>

#include "support/loopback_address.h"

namespace varlemo::video_test {

StubRelayProcess::StubRelayProcess(const std::vector<std::string>& peers) {
  std::string refusals;
  // Up to 20 random loopback addresses, as port 8888 may be taken on one; each failed try's output
  // goes into the error.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (ListenOn(testing::RandomLoopbackAddress(), peers)) return;
    refusals += process_->Output();
  }
  throw std::runtime_error("stub-relay did not listen: " + refusals);
}

StubRelayProcess::StubRelayProcess(const std::string& host, const std::vector<std::string>& peers) {
  if (!ListenOn(host, peers)) throw std::runtime_error("stub-relay did not listen: " + Output());
}

bool StubRelayProcess::ListenOn(const std::string& host, const std::vector<std::string>& peers) {
  host_ = host;
  QStringList args = {"--host", QString::fromStdString(host), "--port", "8888"};
  for (const std::string& peer : peers) args << "--peer" << QString::fromStdString(peer);
  // Replaces the child of any earlier try.
  process_ = std::make_unique<testing::ChildProcess>(STUB_RELAY_PATH, args);
  // Allows 10 seconds for the child to report.
  return WaitFor("listening on", 10000);
}

bool StubRelayProcess::WaitFor(const std::string& text, int milliseconds) {
  return process_->WaitUntil(
      [&](const std::string& out) { return out.find(text) != std::string::npos; }, milliseconds);
}

void StubRelayProcess::Say(const std::string& line) {
  if (!process_->Write(line + "\n")) throw std::runtime_error("stub-relay took no command");
}

int StubRelayProcess::Count(const std::string& text) {
  const std::string all = Output();
  int n = 0;
  // The search goes on from at + 1, so overlapping occurrences count: "aa" in "aaa" counts 2.
  for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
  return n;
}

}  // namespace varlemo::video_test
