#include "link/main_loop.h"

#include <limits>

#include "core/event_waits.h"
#include "core/ignore_errors.h"
#include "core/lobby.h"
#include "core/lobby_exit.h"
#include "core/seat_reset.h"
#include "core/status_lines.h"
#include "core/table_reset.h"
#include "link/client.h"
#include "link/game_connection.h"
#include "link/leave_table.h"
#include "link/lobby_window.h"
#include "link/main_loop_steps.h"
#include "link/packet_codec.h"
#include "link/reconnect.h"
#include "link/socket_events.h"

namespace varlemo {
namespace {

constexpr int32_t kWatchdogSteps = 3000;  // receive steps without a frame, about five minutes
// The lobby link has no window handles: a lookup that finds the lobby marks it so.
constexpr int32_t kLobbyFound = 1;

void CountTick(int32_t& counter) {
  if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}

// A fresh lookup of the lobby window, kept in LobbyHwnd; a failing lookup finds nothing.
bool LookUpLobby(Client& client) {
  bool found = false;
  IgnoreErrors(client.platform, "lobby lookup", [&] { found = FindLobbyWindow(client); });
  client.state.login.LobbyHwnd = found ? kLobbyFound : 0;
  return found;
}

// Silence while a game runs: after 3000 receive steps without a frame the table is left.
void Watchdog(Client& client) {
  LinkState& link = client.link;
  CountTick(link.NoDataTicks);
  if (link.NoDataTicks < kWatchdogSteps) return;
  if (!LookUpLobby(client)) EndWithoutMessage(client, "no data from the server, no lobby window");
  Platform& p = client.platform;
  client.ui.MainForm.windowState = WindowState::Minimized;
  IgnoreErrors(p, "RestoreLobbyWindow", [&] { RestoreLobbyWindow(client); });
  client.state.login.NewHandReady = 0;
  IgnoreErrors(p, "ResetSession", [&] { ResetSession(client); });
  IgnoreErrors(p, "ResetSeats", [&] { ResetSeats(client); });
  IgnoreErrors(p, "ResetTable", [&] { ResetTable(client); });
  // Leaving clears the status lines, so the reason is written after it, where it stays.
  IgnoreErrors(p, "status line",
               [&] { SetStatusLine(client, 0, "已经与服务器断开连接，请重新入座！"); });
  link.NoDataTicks = 0;
}

}  // namespace

void TimerBong_Timer(Client& client) {
  // Off while the tick runs, so event pumping inside it cannot start another tick.
  client.TimerBong->SetEnabled(false);
  LinkState& link = client.link;
  for (int32_t* counter :
       {&link.SendTicks, &link.RecvTicks, &link.ConnectTicks, &link.LinkCheckTicks})
    CountTick(*counter);
  // Each step ignores its own errors; these guards only make sure the tick always ends by
  // switching the timer on again.
  Platform& p = client.platform;
  TickPorts& table = client.tickPorts;
  IgnoreErrors(p, "tick count", [&] { table.count(); });
  IgnoreErrors(p, "send step", [&] { SendStep(client); });
  IgnoreErrors(p, "receive step", [&] { ReceiveStep(client); });
  IgnoreErrors(p, "connect step", [&] { ConnectStep(client); });
  IgnoreErrors(p, "blink step", [&] { table.blink(); });
  IgnoreErrors(p, "turn countdown", [&] { table.turnCountdown(); });
  IgnoreErrors(p, "ready countdown", [&] { table.readyCountdown(); });
  IgnoreErrors(p, "link check", [&] { LinkCheckStep(client); });
  IgnoreErrors(p, "bubble step", [&] { table.bubble(); });
  client.TimerBong->SetEnabled(true);
}

void SendStep(Client& client) {
  LinkState& link = client.link;
  if (link.SendTicks >= 1 && link.SendPending && !LoginAwaited(link)) {
    IgnoreErrors(client.platform, "send", [&] {
      ByteRing& ring = link.SendRing;
      if (!ring.HasFrame()) {
        link.SendPending = false;
      } else if (client.Winsock1->State() == kTcpConnected) {
        const Frame frame = ring.PeekFrame();
        client.Winsock1->SendData({frame.begin(), frame.end()});
        ring.DropFrame();
      }
    });
  }
  if (link.SendTicks >= 1) link.SendTicks = 0;
}

void ReceiveStep(Client& client) {
  LinkState& link = client.link;
  ByteRing& ring = link.RecvRing;
  Platform& p = client.platform;
  if (link.RecvTicks >= 2 && link.DataArrived) {
    if (client.state.login.GameRunning != 0) Watchdog(client);
    // Bytes that found the ring full wait in the socket; they come in as room frees up.
    IgnoreErrors(p, "receive", [&] { PullArrivedBytes(client); });
    if (ring.HasFrame()) {
      IgnoreErrors(p, "ReadServerPacket", [&] { ReadServerPacket(client, ring); });
      if (client.state.login.GameRunning != 0) link.NoDataTicks = 0;
      IgnoreErrors(p, "server message", [&] {
        // A handler may wait with events running (the start-of-hand animations, a notice's
        // leave): what the lobby sends meanwhile runs once it is done, as between two frames.
        WaitingWithEvents handlerRunning(client);
        client.linkPorts.serverMessage(link.RawPacket.Raw());
      });
      IgnoreErrors(p, "receive", [&] { PullArrivedBytes(client); });
    }
    // A backlog drains one frame per tick; an idle link is looked at every second tick.
    link.RecvTicks = ring.HasFrame() ? 1 : 0;
  }
  if (link.RecvTicks >= 2) link.RecvTicks = 0;
}

void ConnectStep(Client& client) {
  LinkState& link = client.link;
  if (link.ConnectTicks < 4 || !link.ConnectPending) return;
  Platform& p = client.platform;
  IgnoreErrors(p, "PostLobbyMessage", [&] { PostLobbyMessage(client, LM_JOIN); });
  if (client.Winsock1->State() == kTcpConnected) {
    client.state.login.LoginPending = -1;
    IgnoreErrors(p, "PostLobbyMessage", [&] { PostLobbyMessage(client, LM_ONLINE); });
    IgnoreErrors(p, "login", [&] {
      client.Winsock1->SendData({link.LoginPacket.begin(), link.LoginPacket.end()});
    });
    link.LinkCheckOn = true;
    link.LinkCheckTicks = 0;
    link.ConnectPending = false;
  }
  link.ConnectTicks = 0;
}

void LinkCheckStep(Client& client) {
  LinkState& link = client.link;
  TableState& state = client.state;
  if (link.LinkCheckTicks >= 1 && link.LinkCheckOn) {
    if (client.Winsock1->State() != kTcpConnected) {
      if (!LookUpLobby(client))
        EndWithoutMessage(client, "the connection is down and the lobby window is gone");
      if (state.login.GameRunning != 0) {
        state.login.LoginOK = 0;
        link.LinkCheckOn = false;
        link.LinkCheckTicks = 0;
        IgnoreErrors(client.platform, "reconnect window", [&] { LoadReconnectWindow(client); });
      } else {
        state.countdown.ReadyCountdownOn = false;
        state.login.GameRunning = 0;
      }
    }
    link.LinkCheckTicks = 0;
  }
}

}  // namespace varlemo
