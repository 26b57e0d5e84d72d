/*
 * Takes the player from the table back to the lobby. ResetForLobby clears the new-hand flag and
 * the session, seat and table state. ReturnToLobby minimises the table window and restores the
 * lobby window, calling EndWithoutMessage when no lobby window is found.
 */
#include "media/lobby_return.h"

#include "core/lobby.h"
#include "core/lobby_exit.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "link/client.h"
#include "link/leave_table.h"

namespace varlemo {

void ResetForLobby(Client& client) {
  client.state.login.NewHandReady = 0;
  ResetSession(client);
  ResetSeats(client);
  ResetTable(client);
}

void ReturnToLobby(Client& client) {
  client.state.login.LobbyHwnd = FindLobbyWindow(client);
  if (client.state.login.LobbyHwnd == 0) EndWithoutMessage(client, "the lobby window is gone");
  client.ui.MainForm.SetWindowState(WindowState::Minimized);
  RestoreLobbyWindow(client);
}

}  // namespace varlemo
