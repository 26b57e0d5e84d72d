#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/video_component.h"
#include "platform/web_banner.h"
#include "support/recording_lobby_link.h"

namespace varlemo::qt::testing {

// The platform of the Qt backend's tests: the real Qt event loop and TCP client, with
// message boxes, log lines and program ends recorded.
class QtTestPlatform : public Platform {
 public:
  QtTestPlatform();

  qt::QtEventLoop& Loop() override { return loop_; }
  std::unique_ptr<TcpClient> CreateTcpClient() override;
  int ShowMessageBox(const std::string& text, const std::string& title, int style) override;
  [[noreturn]] void EndProgram(int status) override;
  ScreenSize Screen() const override { return {}; }
  std::string ProgramFolder() const override { return programFolder; }
  void Log(const std::string& line) override { logLines.push_back(line); }
  // The recording link, or the real window link once UseWindowLink has been called.
  LobbyLink& Lobby() override;
  // From now on the client speaks the real window link (Unix sockets) with other programs.
  void UseWindowLink();
  // Sound stays off: the tests run without an audio server.
  std::unique_ptr<SoundDevice> CreateSoundDevice() override;
  VideoComponent& Video() override { return video_; }
  WebBanner& Banner() override { return banner_; }

  // Runs events until the predicate holds or the time is up; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds);

  std::string programFolder;  // the system's temporary folder unless a test sets another
  std::vector<std::string> messageBoxes;
  std::vector<std::string> logLines;
  std::optional<int> exitStatus;
  std::vector<std::string> errors;  // escaped from event handlers
  varlemo::testing::RecordingLobbyLink lobby;

 private:
  void OnCallbackError(std::exception_ptr error);
  qt::QtEventLoop loop_;
  std::unique_ptr<LobbyLink> windowLink_;
  NoVideoComponent video_;
  NeverLoadingBanner banner_;
};

}  // namespace varlemo::qt::testing
