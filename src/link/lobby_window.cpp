#include "link/lobby_window.h"

#include <functional>

#include "core/event_waits.h"
#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/table_reset.h"
#include "link/client.h"
#include "link/game_connection.h"
#include "link/leave_table.h"
#include "link/link_check.h"
#include "platform/client_error.h"
#include "protocol/commands.h"

namespace varlemo {

namespace {

bool SocketConnected(Client& client) {
  return client.Winsock1 && client.Winsock1->State() == kTcpConnected;
}

// The lobby asks for the state: playing or not. It starts nothing, so it is answered at once,
// even during a wait; a leave under way answers as it will have left.
void AnswerStateQuery(Client& client) {
  if (!FindLobbyWindow(client)) return;
  const LoginState& login = client.state.login;
  PostLobbyMessage(client, login.GameRunning && !login.LeaveRunning ? LM_PLAYING : LM_IDLE);
}

// The lobby asks the client to leave: only when it is neither logging in nor playing.
void LeaveOnRequest(Client& client) {
  if (!FindLobbyWindow(client)) return;
  if (client.state.login.LoginPending) {
    PostLobbyMessage(client, LM_LOGGING);
    return;
  }
  if (client.state.login.GameRunning) {
    PostLobbyMessage(client, LM_PLAYING);
    return;
  }
  if (SocketConnected(client)) {
    StopLinkCheck(client);
    SendLeaveTable(client);
  }
  ResetSession(client);
  ResetTable(client);  // the seat records stay
  PostLobbyMessage(client, LM_IDLE);
}

// The lobby forces the client off, whatever it is doing; no answer.
void LeaveOnForcedOff(Client& client) {
  if (SocketConnected(client)) {
    StopLinkCheck(client);
    SendLeaveTable(client);
  }
  ResetSession(client);
}

}  // namespace

void JoinOnRequest(Client& client) {
  LinkState& link = client.link;
  link.GameLinkReady = -1;
  client.state.login.LoginPending = -1;
  // A reconnect may have left command 28 in the login packet: the direct way logs in afresh,
  // through the proxy the packet goes out as it stands.
  if (client.config.ProxyType == kProxyDirect) link.LoginPacket[frame_layout::kCommand] = CmdLogin;
  OpenGameConnection(client);
  client.state.buttons.AnNiuPressed[2] = 0;
  LoadResPicture(client.pictures, client.ui.AnNiu(2), ResId(client.images.ResButton[4]));
  client.ui.Time_Img.Visible = false;
  client.ui.Number.Visible = false;
}

namespace {

// What the window system does with a message the table window does not handle itself.
int32_t TableWindowDefaultProc(Client& client, const WindowMessage& m) {
  Form& form = client.ui.MainForm;
  // The result is 0 whatever follows: a sender has it before the window closes or resizes.
  client.platform.Lobby().ReplyMessage(0);
  if (m.msg == WM_CLOSE || (m.msg == WM_SYSCOMMAND && m.wParam == SC_CLOSE)) {
    form.RequestClose();  // as the close box does: the window unloads
    return 0;
  }
  if (m.msg != WM_SYSCOMMAND || (m.wParam != SC_RESTORE && m.wParam != SC_MINIMIZE)) return 0;
  form.windowState = m.wParam == SC_RESTORE ? WindowState::Normal : WindowState::Minimized;
  if (form.events.resize) form.events.resize();
  return 0;
}

// Leaving and joining never run inside a wait (a leave's, the proxy connect's, a box's, a
// frame handler's): one that comes meanwhile runs once the waits are over, as between two
// frames. Like the window procedure, it traps nothing.
void OutsideWaits(Client& client, HeldKind kind, void (*step)(Client&)) {
  RunOutsideWaits(client, kind, [&client, step] {
    try {
      step(client);
    } catch (const ClientError& e) {
      EndOnUntrappedError(client, "the table window procedure", e.what());
    }
  });
}

// A message from the link: the window procedure traps nothing, so an error in it ends the
// program with the error's message.
int32_t DispatchLinkMessage(Client& client, const WindowMessage& m) {
  try {
    return LobbyWindowProc(client, m);
  } catch (const ClientError& e) {
    EndOnUntrappedError(client, "the table window procedure", e.what());
  }
}

}  // namespace

int32_t LobbyWindowProc(Client& client, const WindowMessage& message) {
  switch (message.msg) {
    case LM_PLAYING:
    case LM_ONLINE:
    case LM_IDLE:
    case LM_JOIN:
      // A sender has the result, 0, before the handling can block it: a join through the
      // proxy waits for the proxy and may show a box, a leave waits before it resets.
      client.platform.Lobby().ReplyMessage(0);
      break;
    default:
      break;
  }
  switch (message.msg) {
    case LM_PLAYING:
      AnswerStateQuery(client);
      return 0;
    case LM_ONLINE:
      OutsideWaits(client, HeldKind::LeaveRequest, LeaveOnRequest);
      return 0;
    case LM_IDLE:
      OutsideWaits(client, HeldKind::Leave, LeaveOnForcedOff);
      return 0;
    case LM_JOIN:
      OutsideWaits(client, HeldKind::Join, JoinOnRequest);
      return 0;
    default: {
      auto previous = client.lobby.OldWndProc;  // shutdown may remove it while it runs
      return previous ? previous(message) : 0;
    }
  }
}

void InstallLobbyWindowProc(Client& client) {
  client.lobby.TableEndpoint.reset();  // an earlier endpoint would keep the caption
  client.lobby.OldWndProc = [&client](const WindowMessage& m) {
    return TableWindowDefaultProc(client, m);
  };
  client.lobby.TableEndpoint = client.platform.Lobby().Listen(
      client.ui.MainForm.Caption, [&client](const WindowMessage& m, MessageDelivery) {
        return DispatchLinkMessage(client, m);
      });
}

void RemoveLobbyWindowProc(Client& client) {
  client.lobby.TableEndpoint.reset();
  client.lobby.OldWndProc = nullptr;
}

void SetTableWindowCaption(Client& client, const std::string& caption) {
  client.ui.MainForm.Caption = caption;
  if (client.lobby.TableEndpoint) client.lobby.TableEndpoint->SetCaption(caption);
}

}  // namespace varlemo
