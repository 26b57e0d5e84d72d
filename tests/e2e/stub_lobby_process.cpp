/*
 * Starts the stub-lobby with its caption, the table window's name and a scenario path under
 * SCENARIO_DIR. Its error output is merged into its standard output, so Output returns both. The
 * destructor stops it if it still runs.
 */
#include "stub_lobby_process.h"

#include <stdexcept>

namespace varlemo::e2e {

StubLobbyProcess::StubLobbyProcess(const std::string& caption, const std::string& tableWindow,
                                   const std::string& scenario) {
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(QString(STUB_LOBBY_PATH),
                 {"--caption", QString::fromStdString(caption), "--table-window",
                  QString::fromStdString(tableWindow), "--scenario",
                  QString(SCENARIO_DIR) + "/" + QString::fromStdString(scenario)});
  if (!process_.waitForStarted(5000)) throw std::runtime_error("stub-lobby did not start");
}

StubLobbyProcess::~StubLobbyProcess() {
  // It is asked to end first and killed only when it has not ended within 2 s, so a stop takes
  // about 4 s at most.
  if (process_.state() != QProcess::NotRunning) {
    process_.terminate();
    if (!process_.waitForFinished(2000)) {
      process_.kill();
      process_.waitForFinished(2000);
    }
  }
}

std::string StubLobbyProcess::Output() {
  // readAll returns only what has arrived since the last call; appending it keeps each call's
  // result whole.
  output_ += process_.readAll().toStdString();
  return output_;
}

}  // namespace varlemo::e2e
