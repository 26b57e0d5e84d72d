#pragma once

namespace varlemo {

class Client;

// The way back to the lobby that the quit dialogs and the start button share.

// Takes the client back to the state of a fresh start: the next hand no longer prepared, the
// session reset (disconnected, players, boards and rings cleared), the seats and the table
// laid out afresh.
void ResetForLobby(Client& client);
// Looks the lobby window up by its caption (kept in LobbyHwnd): when it is there, the table
// window goes down and the lobby window comes back; when it is gone, the program ends at once.
void ReturnToLobby(Client& client);

// The quit dialog's OK: the leave packet when connected, the resets, the dialog closed, back to
// the lobby. While a leave is already running it does nothing.
void LeaveByQuitDialog(Client& client);
// The notice's OK: the resets, the notice closed, back to the lobby; nothing is sent. While a
// leave is running (the dispatcher's own among them) it does nothing.
void LeaveByNotice(Client& client);

}  // namespace varlemo
