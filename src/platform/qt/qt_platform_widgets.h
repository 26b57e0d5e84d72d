#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace varlemo::qt {

// The desktop half of the Qt platform: message boxes, the end of the program, the screen
// and the program folder. The event loop and the sockets come from their own pieces,
// handed in, so the whole platform is this class plus a loop and a socket factory:
//
//   QtEventLoop loop;
//   QtPlatformWidgets platform(loop, [&] { return std::make_unique<QtTcpClient>(loop); });
//
// Needs a QApplication.
class QtPlatformWidgets : public Platform {
 public:
  using TcpClientFactory = std::function<std::unique_ptr<TcpClient>()>;

  // The screen size is the primary screen's, unless VARLEMO_SCREEN (e.g. "800x600") says
  // otherwise, so that tests can pretend any screen.
  QtPlatformWidgets(EventLoop& loop, TcpClientFactory createTcpClient);

  EventLoop& Loop() override { return loop_; }
  std::unique_ptr<TcpClient> CreateTcpClient() override { return createTcpClient_(); }
  // A modal QMessageBox: the loop keeps running timers and sockets while it is shown.
  int ShowMessageBox(const std::string& text, const std::string& title, int style) override;
  // Quits the process with the status, after flushing the output streams.
  [[noreturn]] void EndProgram(int status) override;
  ScreenSize Screen() const override { return screen_; }
  std::string ProgramFolder() const override { return programFolder_; }
  // A line on standard error.
  void Log(const std::string& line) override;
  // The desktop's opener (xdg-open on a Linux desktop): a web address in the browser, a
  // folder in the file manager.
  void ShellOpen(const std::string& target) override;
  std::optional<PixelImage> DecodePicture(const std::vector<uint8_t>& bytes) const override;

 private:
  EventLoop& loop_;
  TcpClientFactory createTcpClient_;
  ScreenSize screen_;
  std::string programFolder_;
};

constexpr char kScreenVariable[] = "VARLEMO_SCREEN";

// "<width>x<height>" in pixels, each 1..100000; none for anything else.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

// The folder of the running executable, without a trailing separator.
std::string ExecutableFolder();

}  // namespace varlemo::qt
