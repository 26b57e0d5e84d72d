#include "stub_server_process.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <regex>
#include <stdexcept>

namespace varlemo::e2e {

StubServerProcess::StubServerProcess(const std::string& scenario, const std::string& host)
    : StubServerProcess(
          QStringList{"--host", QString::fromStdString(host),
                      QString(SCENARIO_DIR) + "/" + QString::fromStdString(scenario)}) {}

StubServerProcess::StubServerProcess(const QStringList& arguments) {
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(QString(STUB_SERVER_PATH), QStringList{"--port", "0"} + arguments);
  if (!process_.waitForStarted(5000)) throw std::runtime_error("stub-server did not start");
  std::smatch m;
  const std::regex listening("listening on (\\d+)");
  while (!std::regex_search(output_, m, listening)) {
    if (!process_.waitForReadyRead(5000))
      throw std::runtime_error("stub-server did not listen: " + output_);
    output_ += process_.readAll().toStdString();
  }
  port_ = std::stoi(m[1]);
}

StubServerProcess::~StubServerProcess() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(2000);
  }
}

std::string StubServerProcess::Output() {
  output_ += process_.readAll().toStdString();
  return output_;
}

bool StubServerProcess::WaitForOutput(const std::string& text, int milliseconds, size_t times) {
  return WaitUntil(
      [&](const std::string& out) {
        size_t found = 0;
        for (size_t at = out.find(text); at != std::string::npos && found < times;
             at = out.find(text, at + 1))
          ++found;
        return found >= times;
      },
      milliseconds);
}

bool StubServerProcess::WaitForOutput(const std::regex& line, int milliseconds) {
  return WaitUntil([&](const std::string& out) { return std::regex_search(out, line); },
                   milliseconds);
}

bool StubServerProcess::WaitUntil(const std::function<bool(const std::string&)>& printed,
                                  int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!printed(Output())) {
    const qint64 left = milliseconds - clock.elapsed();
    if (left <= 0 || !process_.waitForReadyRead(static_cast<int>(left))) return false;
  }
  return true;
}

}  // namespace varlemo::e2e
