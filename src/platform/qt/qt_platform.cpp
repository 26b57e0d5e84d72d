/*
 * Assembles the Linux desktop platform from the Qt event loop, widgets, TCP clients, the
 * Unix-socket lobby link, video and the web banner. The loop, the TCP clients and the video
 * component send escaping callback errors to EndOnError, which logs the error and ends the
 * process. PrevInstance claims a lock file under /tmp.
 */
#include "platform/qt/qt_platform.h"

#include <cstdlib>

#include "platform/client_error.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_tcp_client.h"

namespace varlemo::qt {

// Base classes are built in declaration order, so the loop in QtPlatformCore exists before
// QtPlatformWidgets receives it.
QtPlatform::QtPlatform(std::string commandLine)
    : QtPlatformWidgets(loop, [this] { return NewTcpClient(); }),
      commandLine_(std::move(commandLine)),
      video_([this](const std::string& line) { Log("varlemo-table: " + line); },
             [this](std::exception_ptr e) { EndOnError(e); }) {
  loop.onCallbackError = [this](std::exception_ptr e) { EndOnError(e); };
  lobby_ = std::make_unique<posix::SocketLobbyLink>(loop,
                                                    [this](const std::string& line) { Log(line); });
  banner_.SetLog([this](const std::string& line) { Log("varlemo-table: banner: " + line); });
}

QtPlatform::~QtPlatform() = default;

std::unique_ptr<SoundDevice> QtPlatform::CreateSoundDevice() {
  return std::make_unique<QtSoundDevice>();
}

std::unique_ptr<TcpClient> QtPlatform::NewTcpClient() {
  auto socket = std::make_unique<QtTcpClient>();
  socket->onCallbackError = [this](std::exception_ptr e) { EndOnError(e); };
  return socket;
}

bool QtPlatform::PrevInstance() {
  std::string why;
  // The lock is made on the first call and reused on later ones.
  if (!lock_) lock_ = std::make_unique<posix::InstanceLock>(posix::InstanceLockPath("/tmp", &why));
  switch (lock_->TryClaim(&why)) {
    case posix::InstanceLock::Claim::Claimed:
      return false;
    case posix::InstanceLock::Claim::HeldElsewhere:
      return true;
    // When the lock cannot be checked, the program carries on as if no other copy runs.
    case posix::InstanceLock::Claim::Unavailable:
      break;
  }
  Log("varlemo-table: cannot tell whether another copy runs (" + why + "); going on");
  return false;
}

bool QtPlatform::StartProgram(const std::string& path, const std::vector<std::string>& args,
                              const std::string& input) {
  std::string why;
  if (posix::StartDetachedProgram(path, args, input, &why)) return true;
  Log("varlemo-table: cannot start " + path + ": " + why);
  return false;
}

void QtPlatform::EndProgram(int status) {
  // The banner's reader stops before the base class ends the process.
  banner_.StopReader();
  QtPlatformWidgets::EndProgram(status);
}

void QtPlatform::EndOnError(std::exception_ptr error) {
  std::string what = "unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const ProgramEnded& ended) {
    EndProgram(ended.status);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log("varlemo-table: error in an event handler: " + what);
  EndProgram(1);
  std::abort();  // EndProgram never returns
}

}  // namespace varlemo::qt
