#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/posix/detached_program.h"
#include "platform/posix/instance_lock.h"
#include "platform/posix/socket_lobby_link.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_platform_widgets.h"
#include "platform/qt/qt_video_component.h"
#include "platform/qt/qt_web_banner.h"
#include "platform/video_component.h"
#include "platform/web_banner.h"

namespace varlemo::qt {

// The pieces the desktop services need before they exist themselves.
struct QtPlatformCore {
  QtEventLoop loop;
};

// The platform of the table program on a Linux desktop: Qt windows, timers, sockets and
// sound, the window link on Unix sockets, one copy per user through a lock file, the webcam
// and the video relay, and the web banner. Needs a QApplication.
class QtPlatform : private QtPlatformCore, public QtPlatformWidgets {
 public:
  // commandLine: the program's arguments joined by single spaces, trimmed.
  explicit QtPlatform(std::string commandLine);
  ~QtPlatform() override;

  QtEventLoop& Loop() override { return loop; }
  // Qt Multimedia's default output; throws ClientError when the machine has none.
  std::unique_ptr<SoundDevice> CreateSoundDevice() override;
  LobbyLink& Lobby() override { return *lobby_; }
  VideoComponent& Video() override { return video_; }
  WebBanner& Banner() override { return banner_; }
  // The same banner, for the browser view that shows its pages.
  QtWebBanner& WebPages() { return banner_; }
  bool PrevInstance() override;
  std::string CommandLine() const override { return commandLine_; }
  // A detached process (posix::StartDetachedProgram).
  bool StartProgram(const std::string& path, const std::vector<std::string>& args,
                    const std::string& input) override;
  // Ends the process, the banner's page reader first.
  [[noreturn]] void EndProgram(int status) override;

 private:
  std::unique_ptr<TcpClient> NewTcpClient();
  // An error that escaped an event handler: nothing may unwind through Qt, so the program
  // ends with it, as it ends on an error in a handler that traps none.
  [[noreturn]] void EndOnError(std::exception_ptr error);

  std::string commandLine_;
  std::unique_ptr<posix::SocketLobbyLink> lobby_;
  std::unique_ptr<posix::InstanceLock> lock_;
  QtVideoComponent video_;
  QtWebBanner banner_;
};

}  // namespace varlemo::qt
