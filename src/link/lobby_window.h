#pragma once

#include <cstdint>
#include <string>

#include "core/lobby.h"
#include "platform/lobby_link.h"

namespace varlemo {

class Client;

// The table window's procedure: handles the lobby's state query, leave, forced-off and join
// messages (result 0) and hands every other message to OldWndProc, which restores,
// minimises or closes the window on the window system's commands.
int32_t LobbyWindowProc(Client& client, const WindowMessage& message);

// The lobby's join: connect again and log in. A join that comes during a wait (another
// join's proxy connect, its failure box) is held, later joins with it, and runs once after.
void JoinOnRequest(Client& client);

// The subclass step of start-up: from now on the table window takes the lobby's messages
// under its caption.
void InstallLobbyWindowProc(Client& client);
// Shutdown: the lobby can no longer reach the table window.
void RemoveLobbyWindowProc(Client& client);
// Gives the table window a new caption; the lobby finds it under that caption from now on.
void SetTableWindowCaption(Client& client, const std::string& caption);

}  // namespace varlemo
