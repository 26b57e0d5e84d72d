#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/lobby_link.h"

namespace varlemo {

class Client;

// The steps of the lobby's leave, forced-off and join messages that belong to the leave
// and connect code. A step that is not set is skipped and logged.
struct LobbyMessageSteps {
  std::function<void(Client&)> SendLeaveTable;
  std::function<void(Client&)> ResetSession;
  std::function<void(Client&)> ResetTable;
  // Everything the join message does: connect again and log in with the same packet.
  std::function<void(Client&)> JoinTable;
};

// The table window's side of the lobby link.
struct LobbyLinkState {
  // Where the lobby reaches the table window, from the subclass step of start-up on.
  std::unique_ptr<WindowEndpoint> TableEndpoint;
  // The window's own handling of every message that is not one of the lobby's.
  std::function<int32_t(const WindowMessage&)> OldWndProc;
  LobbyMessageSteps steps;
};

}  // namespace varlemo
