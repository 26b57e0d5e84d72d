/*
 * Implements the Qt backend's test platform: the real event loop and TCP clients, with any
 * exception escaping their callbacks sent to one recorder, and message boxes, log lines and
 * program ends kept in public fields. RunUntil pumps the loop in slices until a condition holds,
 * time runs out, the program ends or an error is recorded.
 */
#include "qt_test_platform.h"

#include <QDir>

#include "platform/client_error.h"
#include "platform/posix/socket_lobby_link.h"
#include "platform/qt/qt_tcp_client.h"

namespace varlemo::qt::testing {

QtTestPlatform::QtTestPlatform() : programFolder(QDir::tempPath().toStdString()) {
  // Errors that escape loop callbacks land in errors, so RunUntil stops on them.
  loop_.onCallbackError = [this](std::exception_ptr e) { OnCallbackError(e); };
}

std::unique_ptr<TcpClient> QtTestPlatform::CreateTcpClient() {
  auto client = std::make_unique<qt::QtTcpClient>();
  client->onCallbackError = [this](std::exception_ptr e) { OnCallbackError(e); };
  return client;
}

LobbyLink& QtTestPlatform::Lobby() {
  if (windowLink_) return *windowLink_;
  return lobby;
}

void QtTestPlatform::UseWindowLink() {
  windowLink_ = std::make_unique<posix::SocketLobbyLink>(
      loop_, [this](const std::string& line) { logLines.push_back(line); });
}

std::unique_ptr<SoundDevice> QtTestPlatform::CreateSoundDevice() {
  throw ClientError("no sound device in the Qt backend's tests");
}

int QtTestPlatform::ShowMessageBox(const std::string& text, const std::string&, int) {
  messageBoxes.push_back(text);
  return kIdOk;
}

void QtTestPlatform::EndProgram(int status) {
  exitStatus = status;
  // Unwinds the caller as a real program end would; inside an event handler OnCallbackError
  // swallows it, since exitStatus already holds the status.
  throw ProgramEnded{status};
}

bool QtTestPlatform::RunUntil(const std::function<bool()>& done, double seconds) {
  const double end = loop_.MonotonicSeconds() + seconds;
  while (!done()) {
    const double left = end - loop_.MonotonicSeconds();
    // When stopping early it asks done() once more, so a condition met by the last pump still
    // counts.
    if (left <= 0 || exitStatus || !errors.empty()) return done();
    // Slices of at most 0.1 s keep the checks frequent: with 0.25 s left it pumps 0.1, 0.1, then
    // 0.05.
    loop_.PumpEventsFor(std::min(left, 0.1));
  }
  return true;
}

// The program ending unwinds to the event that caused it; the driver stops there.
void QtTestPlatform::OnCallbackError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const ProgramEnded&) {
  } catch (const std::exception& e) {
    errors.push_back(e.what());
  } catch (...) {
    errors.push_back("unknown error");
  }
}

}  // namespace varlemo::qt::testing
