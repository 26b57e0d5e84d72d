#pragma once

#include <cstdint>

namespace varlemo {

// The numbers of the messages between the lobby window and the table window on the window
// link. The client and the stand-in lobby both speak them.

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

}  // namespace varlemo
