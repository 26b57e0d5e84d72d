#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "platform/lobby_link.h"

namespace varlemo::posix {

struct LobbyLinkOptions {
  // How long a sender waits for the answer to a sent message.
  double sendTimeoutSeconds = 5.0;
  // Where the per-user socket folder goes when XDG_RUNTIME_DIR is not set.
  std::string fallbackBase = "/tmp";
};

// The window link on Unix stream sockets, one per window, named after its caption in a
// private per-user folder. A window's endpoint reads lines on the event loop; senders block
// (without running events) until their line is written and, for a sent message, answered.
class SocketLobbyLink : public LobbyLink {
 public:
  using LogFunction = std::function<void(const std::string&)>;

  SocketLobbyLink(EventLoop& loop, LogFunction log, LobbyLinkOptions options = {});
  ~SocketLobbyLink() override;

  std::unique_ptr<WindowEndpoint> Listen(const std::string& caption, WindowProc proc) override;
  bool FindWindow(const std::string& caption) override;
  bool PostMessage(const std::string& caption, const WindowMessage& message) override;
  std::optional<int32_t> SendMessage(const std::string& caption,
                                     const WindowMessage& message) override;

 private:
  // Connects to the window's socket; -1 when there is no such window.
  int Connect(const std::string& caption);

  EventLoop& loop_;
  LogFunction log_;
  LobbyLinkOptions options_;
  std::string lastRefusal_;
};

}  // namespace varlemo::posix
