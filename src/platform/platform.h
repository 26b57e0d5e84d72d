#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event_loop.h"
#include "platform/host_address.h"
#include "platform/lobby_link.h"
#include "platform/pixel_image.h"
#include "platform/sound.h"
#include "platform/tcp_client.h"
#include "platform/video_component.h"
#include "platform/web_banner.h"

namespace varlemo {

struct ScreenSize {
  int width = 1024;
  int height = 768;
};

// The version record of the system: its platform id and major version. Dialogs become
// translucent only on platform 2 with major version 5; every other version keeps them opaque.
struct SystemVersion {
  int platformId = 2;
  int major = 6;
};

// Message box styles and answers used by the client.
enum MessageBoxStyle : int { kMbOk = 0, kMbOkCancel = 1, kMbCritical = 16, kMbExclamation = 48 };
enum MessageBoxAnswer : int { kIdOk = 1, kIdCancel = 2 };

// Thrown by a backend's EndProgram where the process cannot simply exit (the tests);
// it is not a ClientError, so no error policy of the client swallows it.
struct ProgramEnded {
  int status;
};

// Everything the client needs of the machine it runs on. The Qt backend runs on a desktop;
// the headless backend runs in memory on a virtual clock.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual EventLoop& Loop() = 0;
  virtual std::unique_ptr<TcpClient> CreateTcpClient() = 0;
  // The default sound device; throws ClientError when there is none.
  virtual std::unique_ptr<SoundDevice> CreateSoundDevice() = 0;
  // Window messages with the lobby program and its other windows.
  virtual LobbyLink& Lobby() = 0;
  // A modal message box: events keep running while it is shown.
  virtual int ShowMessageBox(const std::string& text, const std::string& title, int style) = 0;
  // Ends the program at once with the given status; never returns.
  [[noreturn]] virtual void EndProgram(int status) = 0;
  virtual ScreenSize Screen() const = 0;
  // Folder of the executable, without a trailing separator.
  virtual std::string ProgramFolder() const = 0;
  // The command line the program was started with: its arguments joined by single spaces,
  // trimmed.
  virtual std::string CommandLine() const { return {}; }
  // One line for the operator (standard error on the desktop); never holds a secret.
  virtual void Log(const std::string& line) = 0;
  // The webcam component and the web banner.
  virtual VideoComponent& Video() = 0;
  virtual WebBanner& Banner() = 0;
  // The host's IPv4 address (a dotted address stands for itself); nothing when it has none.
  virtual std::optional<Ipv4Address> ResolveIPv4(const std::string& host) {
    return ResolveHostIpv4(host);
  }
  // Whether another copy of the program runs for this user. The first call claims the
  // program for this process until it ends. A platform that cannot tell says no.
  virtual bool PrevInstance() { return false; }
  // Hands a web address (with its scheme) or a folder to the desktop, which opens it in the
  // default browser or file manager. Nothing tells whether it opened; a platform without a
  // desktop says so in its log.
  virtual void ShellOpen(const std::string& target) { Log("no desktop to open " + target); }
  // Starts a program that runs on by itself: the file at `path` with the arguments, its
  // standard input the text `input` and then its end. False (and a log line) when it could
  // not be started.
  virtual bool StartProgram(const std::string& path, const std::vector<std::string>& /*args*/,
                            const std::string& /*input*/) {
    Log("cannot start programs here: " + path);
    return false;
  }
  // The system's version record.
  virtual SystemVersion Version() const { return {}; }
  // The pixels of a picture's bytes (PNG or JPEG); nothing when they do not decode.
  virtual std::optional<PixelImage> DecodePicture(const std::vector<uint8_t>& /*bytes*/) const {
    return std::nullopt;
  }
};

}  // namespace varlemo
