#pragma once

#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "platform/lobby_link.h"
#include "platform/posix/link_hub.h"

namespace varlemo::posix {

// The window link on Unix stream sockets, one per window, named after its caption in a
// private per-user folder. A window's endpoint reads lines on the event loop. Senders block
// until their line is written and, for a sent message, answered; while a sender waits for its
// answer it still serves sent messages reaching this program's own windows, as a window
// system does for a thread blocked in its own send, so windows sending to each other from
// inside their procedures never stall. Posted messages wait until the send returns.
class SocketLobbyLink : public LobbyLink {
 public:
  using LogFunction = LinkHub::LogFunction;

  SocketLobbyLink(EventLoop& loop, LogFunction log, LobbyLinkOptions options = {});
  ~SocketLobbyLink() override;

  std::unique_ptr<WindowEndpoint> Listen(const std::string& caption, WindowProc proc) override;
  bool FindWindow(const std::string& caption) override;
  bool PostMessage(const std::string& caption, const WindowMessage& message) override;
  std::optional<int32_t> SendMessage(const std::string& caption,
                                     const WindowMessage& message) override;
  void ReplyMessage(int32_t result) override;

 private:
  // Connects to the window's socket; -1 when there is no such window.
  int Connect(const std::string& caption);
  // Waits for the answer line on fd until the deadline, serving this program's windows.
  std::optional<int32_t> AwaitAnswer(int fd, bool serve);

  std::shared_ptr<LinkHub> hub_;
  std::string lastRefusal_;
};

}  // namespace varlemo::posix
