#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/virtual_loop.h"
#include "platform/lobby_link.h"

namespace varlemo::headless {

struct ReceivedMessage {
  MessageDelivery delivery;
  WindowMessage message;
  bool operator==(const ReceivedMessage&) const = default;
};

// A window of another program (the lobby) as the tests see it: it records what reaches it
// and handles the window commands restore and minimise as the window system would.
struct ForeignWindow {
  std::vector<ReceivedMessage> received;
  int lookups = 0;
  bool minimized = false;
};

// The window link in memory. Posted messages wait on the virtual loop like a window's message
// queue and reach the window they were posted to even when its caption changes meanwhile;
// sent messages run at once, and an answer given early is the one the sender gets. As on the
// desktop, a window that takes a caption another live window already has stays unreachable.
class MemoryLobbyLink : public LobbyLink {
 public:
  explicit MemoryLobbyLink(VirtualLoop& loop);
  ~MemoryLobbyLink() override;

  std::unique_ptr<WindowEndpoint> Listen(const std::string& caption, WindowProc proc) override;
  bool FindWindow(const std::string& caption) override;
  bool PostMessage(const std::string& caption, const WindowMessage& message) override;
  std::optional<int32_t> SendMessage(const std::string& caption,
                                     const WindowMessage& message) override;
  void ReplyMessage(int32_t result) override;
  // The answer the sender of the innermost sent message being handled already has, if any:
  // what a window gave early while its procedure still runs.
  std::optional<int32_t> AnswerInHand() const {
    return replies_.empty() ? std::nullopt : replies_.back();
  }

  // Opens a window of another program under the caption.
  ForeignWindow& AddWindow(const std::string& caption);
  // Closes it: lookups no longer find it.
  void CloseWindow(const std::string& caption);
  // The open foreign window with this caption, or null.
  ForeignWindow* Window(const std::string& caption);

  struct Registry;

 private:
  VirtualLoop& loop_;
  std::shared_ptr<Registry> registry_;
  // The answers of the sent messages being handled, innermost last.
  std::vector<std::optional<int32_t>> replies_;
  std::map<std::string, std::pair<std::unique_ptr<WindowEndpoint>, std::unique_ptr<ForeignWindow>>>
      foreign_;
};

}  // namespace varlemo::headless
