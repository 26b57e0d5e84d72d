#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// Messages between the lobby window and the table window.
constexpr int32_t LM_JOIN = 0x16;
constexpr int32_t LM_ONLINE = 0x303;
constexpr int32_t LM_IDLE = 0x400;
constexpr int32_t LM_HANDSTART = 0x455;
constexpr int32_t LM_PLAYING = 0x465;
constexpr int32_t LM_LOGGING = 0x466;

// Restores the lobby window, found afresh by its caption.
void RestoreLobbyWindow(Client& client);
// Looks the lobby window up afresh by its caption; true when it exists.
bool FindLobbyWindow(Client& client);
// Posts a message to the lobby window; nothing happens when it cannot be found.
void PostLobbyMessage(Client& client, int32_t msg);

}  // namespace varlemo
