#pragma once

#include <cstdint>

#include "protocol/lobby_messages.h"

namespace varlemo {

class TableCore;

// The lobby window as every subsystem reaches it: found afresh by its caption (LobbyCaption)
// on the window link, restored or minimised with the window system's commands, and told the
// table's state with posted messages (their numbers in protocol/lobby_messages.h).

// Looks the lobby window up afresh by LobbyCaption: a non-zero handle when it is there.
// Windows are reached by caption, so the handle says no more than that.
int32_t FindLobbyWindow(TableCore& client);
// Brings the lobby window back; ends the program when there is none.
void RestoreLobbyWindow(TableCore& client);
// Minimises the lobby window; ends the program when there is none.
void MinimizeLobbyWindow(TableCore& client);
// Posts msg with both parameters 0 to the lobby window; nothing when there is none.
void PostLobbyMessage(TableCore& client, int32_t msg);

}  // namespace varlemo
