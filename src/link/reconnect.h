#pragma once

#include <array>
#include <cstdint>

#include "protocol/frame_layout.h"

namespace varlemo {

class Client;

// Creates the reconnect window's timers and wires its handlers (at the client's creation).
void InstallReconnectWindow(Client& client);

// Loads the reconnect window without showing it; its load starts the attempts. A window that
// an earlier drop left loaded with its attempts over is loaded afresh, so every drop during a
// game gets its own attempts.
void LoadReconnectWindow(Client& client);

// One attempt: turns the login packet into the reconnect packet (command 28 with the session
// bytes) and connects again, directly or through the proxy.
void ReconnectServer(Client& client, std::array<uint8_t, PacketSize>& packet);

// The reconnect window's handlers.
void frmReconnect_Form_Load(Client& client);
void frmReconnect_TimerReconnect_Timer(Client& client);
void frmReconnect_TimerCount_Timer(Client& client);
void frmReconnect_pbReconnect_Click(Client& client);
void frmReconnect_pbCancel_Click(Client& client);

}  // namespace varlemo
