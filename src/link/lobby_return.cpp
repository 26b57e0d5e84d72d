/*
 * Both OK handlers check LeaveRunning, reset through ResetForLobby, close their own window and
 * hand the screen back to the lobby; only the quit dialog's tells the server it is leaving.
 */
#include "link/lobby_return.h"

#include "core/lobby.h"
#include "core/lobby_exit.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "link/client.h"
#include "link/leave_table.h"
#include "windows/notice/notice.h"
#include "windows/quit_dialog/quit_dialog.h"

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

void LeaveByQuitDialog(Client& client) {
  TableState& s = client.state;
  if (s.login.LeaveRunning) return;
  // The flag stays set until return, so an OK pressed during SendLeaveTable's wait stops at the
  // check above.
  LeaveUnderWay leaving(s);
  if (client.Winsock1->State() == kTcpConnected) {
    // Stopped before the leave, so the coming close is not taken for a lost link.
    client.link.LinkCheckOn = false;
    client.link.LinkCheckTicks = 0;
    SendLeaveTable(client);
  }
  ResetForLobby(client);
  CloseQuitDialog(client.windows.frmExit);
  ReturnToLobby(client);
}

void LeaveByNotice(Client& client) {
  TableState& s = client.state;
  if (s.login.LeaveRunning) return;
  LeaveUnderWay leaving(s);
  ResetForLobby(client);
  CloseNotice(client.windows.frmOtherExit);
  ReturnToLobby(client);
}

}  // namespace varlemo
