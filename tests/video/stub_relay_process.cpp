#include "stub_relay_process.h"

#include <QStringList>
#include <stdexcept>

namespace varlemo::video_test {

StubRelayProcess::StubRelayProcess(const std::string& host, const std::vector<std::string>& peers) {
  QStringList args = {"--host", QString::fromStdString(host), "--port", "8888"};
  for (const std::string& peer : peers) args << "--peer" << QString::fromStdString(peer);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(STUB_RELAY_PATH, args);
  if (!process_.waitForStarted(5000)) throw std::runtime_error("stub-relay did not start");
  while (output_.find("listening on") == std::string::npos) {
    if (!process_.waitForReadyRead(5000))
      throw std::runtime_error("stub-relay did not listen: " + output_);
    output_ += process_.readAll().toStdString();
  }
}

StubRelayProcess::~StubRelayProcess() {
  Kill();
}

void StubRelayProcess::Kill() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(2000);
  }
}

std::string StubRelayProcess::Output() {
  // Also without an event loop running: take what the pipe holds now.
  while (process_.state() == QProcess::Running && process_.waitForReadyRead(0)) {
  }
  output_ += process_.readAll().toStdString();
  return output_;
}

void StubRelayProcess::Say(const std::string& line) {
  process_.write((line + "\n").c_str());
  process_.waitForBytesWritten(2000);
}

int StubRelayProcess::Count(const std::string& text) {
  const std::string all = Output();
  int n = 0;
  for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
  return n;
}

}  // namespace varlemo::video_test
