#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// The table window's load handler: refuses a second copy, fits the window, starts the
// sound, lays out the table, reads the lobby's command line, logs the video relay in,
// builds the login packet, opens the game connection, shows the window (minimised), applies
// the caption rule and takes the lobby's messages. A failure on the way brings the lobby
// window back and ends the program, with one line for the operator saying why.
void Form_Load(Client& client);

// The window was minimised or brought back.
void Form_Resize(Client& client);

// The window closes: the lobby can no longer reach it, sound stops, the video relay logs
// out and the camera closes, the other windows unload and the program ends. cancel is
// never set.
void Form_Unload(Client& client, int16_t& cancel);

// Connects the table window's load, resize, unload and frame events to their handlers.
// Loading the window (MainForm.Load) then runs the start-up.
void InstallMainFormEvents(Client& client);

}  // namespace varlemo
