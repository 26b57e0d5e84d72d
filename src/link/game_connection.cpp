#include "link/game_connection.h"

#include "link/client.h"
#include "link/socks_proxy.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

// Connects the socket to the game server of the command line and makes sure the main loop
// runs; its connect step sends the login packet once the socket is up.
void ConnectDirect(Client& client) {
  TcpClient& socket = *client.Winsock1;
  const HostInfo& server = client.config.GameServer;
  socket.RemoteHost = server.host;
  socket.RemotePort = server.port;
  if (socket.State() != kTcpClosed) socket.Close();
  socket.Connect(server.host, server.port);
  // A running main loop keeps its pace.
  if (!client.TimerBong->Enabled()) client.TimerBong->SetEnabled(true);
  client.link.ConnectPending = true;
  client.link.ConnectTicks = 0;
}

}  // namespace

bool LoginAwaited(const LinkState& link) {
  return link.ConnectPending || link.ProxyNegotiating;
}

void ResetGameLink(Client& client) {
  LinkState& link = client.link;
  link.SendPending = link.DataArrived = link.ConnectPending = link.LinkCheckOn = false;
  link.LinkCheckTicks = 0;
  link.NoDataTicks = 0;
}

void PrepareLogin(Client& client, const Frame& loginPacket) {
  client.link.GameLinkReady = kTrue;
  client.link.LoginPacket = loginPacket;
}

void OpenGameConnection(Client& client) {
  // The stream has no frame marks: the unfinished frame of an earlier connection would never
  // be completed by the new one, only shift every frame it brings. Whole frames not yet
  // dispatched stay and are handled as usual.
  client.link.RecvRing.DropPartialFrame();
  // Frames queued for the last connection carry its session and answer a table that the
  // new login replaces: the server asks again for whatever it still wants.
  client.link.SendRing.Clear();
  client.link.SendPending = false;
  client.link.CloseWhenDrained = false;
  switch (client.config.ProxyType) {
    case kProxyDirect:
      ConnectDirect(client);
      break;
    case kProxySocks5:
      client.link.ConnectPending = false;
      // As the direct way does: a join while the last connection is still open would
      // otherwise greet the proxy on that connection.
      if (client.Winsock1->State() != kTcpClosed) client.Winsock1->Close();
      ConnectViaProxy(client);
      break;
    default:
      break;  // no connection; the status line keeps its text
  }
}

}  // namespace varlemo
