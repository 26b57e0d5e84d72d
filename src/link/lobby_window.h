#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// Messages between the lobby window and the table window, all posted with both
// parameters 0.
enum LobbyMessageId : int32_t {
  LM_JOIN = 0x16,
  LM_ONLINE = 0x303,
  LM_IDLE = 0x400,
  LM_HANDSTART = 0x455,
  LM_PLAYING = 0x465,
  LM_LOGGING = 0x466,
};

// Restores the lobby window, found afresh by its caption.
void RestoreLobbyWindow(Client& client);

// Looks the lobby window up afresh by LobbyCaption; 0 when it is not there.
int32_t FindLobbyWindow(Client& client);

// Posts a message to the lobby window; does nothing when the window is not there.
void PostLobbyMessage(Client& client, int32_t msg);

}  // namespace varlemo
