#pragma once

#include <cstdint>
#include <string>

#include "platform/lobby_link.h"

namespace varlemo {

class Client;

// Messages between the lobby window and the table window, all with both parameters 0.
enum LobbyMessage : int32_t {
  LM_JOIN = 0x16,  // also the window system's end-of-session number: any 0x16 is a join
  LM_ONLINE = 0x303,
  LM_IDLE = 0x400,
  LM_HANDSTART = 0x455,
  LM_PLAYING = 0x465,
  LM_LOGGING = 0x466,
};

// The window system's command message and the two commands the client gives the lobby.
constexpr int32_t WM_SYSCOMMAND = 0x112;
constexpr int32_t SC_RESTORE = 0xF120;
constexpr int32_t SC_MINIMIZE = 0xF020;
// Requests to close a window: the close message, and the close command of WM_SYSCOMMAND.
constexpr int32_t WM_CLOSE = 0x10;
constexpr int32_t SC_CLOSE = 0xF060;

// Looks the lobby window up afresh by LobbyCaption: a non-zero handle when it is there.
// Windows are reached by caption, so the handle says no more than that.
int32_t FindLobbyWindow(Client& client);
// Brings the lobby window back; ends the program when there is none.
void RestoreLobbyWindow(Client& client);
// Minimises the lobby window; ends the program when there is none.
void MinimizeLobbyWindow(Client& client);
// Posts msg with both parameters 0 to the lobby window; nothing when there is none.
void PostLobbyMessage(Client& client, int32_t msg);

// The table window's procedure: handles the lobby's state query, leave, forced-off and join
// messages (result 0) and hands every other message to OldWndProc, which restores,
// minimises or closes the window on the window system's commands.
int32_t LobbyWindowProc(Client& client, const WindowMessage& message);

// The subclass step of start-up: from now on the table window takes the lobby's messages
// under its caption.
void InstallLobbyWindowProc(Client& client);
// Shutdown: the lobby can no longer reach the table window.
void RemoveLobbyWindowProc(Client& client);
// Gives the table window a new caption; the lobby finds it under that caption from now on.
void SetTableWindowCaption(Client& client, const std::string& caption);

}  // namespace varlemo
