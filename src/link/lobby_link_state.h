#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/lobby_link.h"

namespace varlemo {

// The table window's side of the lobby link.
struct LobbyLinkState {
  // Where the lobby reaches the table window, from the subclass step of start-up on.
  std::unique_ptr<WindowEndpoint> TableEndpoint;
  // The window's own handling of every message that is not one of the lobby's.
  std::function<int32_t(const WindowMessage&)> OldWndProc;
};

}  // namespace varlemo
