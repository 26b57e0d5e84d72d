#pragma once

#include <cstdint>
#include <string>

namespace varlemo {

// The link to the lobby program's window: windows are found by their caption and take
// posted and sent messages. A handle is only good for the call right after its lookup.
class LobbyLink {
 public:
  virtual ~LobbyLink() = default;
  // Handle of the top-level window whose caption is exactly `caption`; 0 when there is none.
  virtual int32_t FindWindow(const std::string& caption) = 0;
  // Queues a message for the window; no answer.
  virtual void PostMessage(int32_t window, int32_t msg, int32_t wParam, int32_t lParam) = 0;
  // Hands a message to the window and waits for its result.
  virtual int32_t SendMessage(int32_t window, int32_t msg, int32_t wParam, int32_t lParam) = 0;
};

}  // namespace varlemo
