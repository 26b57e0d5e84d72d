#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/lobby_link.h"

namespace varlemo::headless {

struct LobbyMessage {
  int32_t window = 0;
  int32_t msg = 0;
  int32_t wParam = 0;
  int32_t lParam = 0;
  bool operator==(const LobbyMessage&) const = default;
};

// The lobby link of the tests: the windows that exist are listed by caption, and every
// message the client posts or sends is recorded.
class RecordedLobby : public LobbyLink {
 public:
  int32_t FindWindow(const std::string& caption) override {
    ++lookups;
    if (caption.empty()) return 0;  // an empty caption has no endpoint
    auto it = windows.find(caption);
    return it == windows.end() ? 0 : it->second;
  }
  void PostMessage(int32_t window, int32_t msg, int32_t wParam, int32_t lParam) override {
    posted.push_back({window, msg, wParam, lParam});
  }
  int32_t SendMessage(int32_t window, int32_t msg, int32_t wParam, int32_t lParam) override {
    sent.push_back({window, msg, wParam, lParam});
    return 0;
  }

  std::map<std::string, int32_t> windows;  // caption -> handle (non-zero)
  std::vector<LobbyMessage> posted;
  std::vector<LobbyMessage> sent;
  int lookups = 0;
};

}  // namespace varlemo::headless
