#pragma once

namespace varlemo {

class Client;

// Tells the server the player is going (the leave packet, when connected), drops the remote
// seats' video, stops the link's timers and waits a moment with events running.
void SendLeaveTable(Client& client);
// Takes the client back to the state of a fresh start after leaving a table: disconnected,
// flags, players, boards, chat log and rings cleared, the hand history deleted, the table
// window minimised. Nothing happens then until the lobby's join message.
void ResetSession(Client& client);
// Deletes the hand history of this stay at the table (info.qz in the program's folder).
void DeleteHandHistory(Client& client);

}  // namespace varlemo
