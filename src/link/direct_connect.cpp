/*
 * Points the game socket at the configured game server and starts the connect wait.
 */
#include "link/direct_connect.h"

#include "core/client.h"

namespace varlemo {

void ConnectDirect(Client& client) {
  TcpClient& socket = *client.Winsock1;
  const HostInfo& server = client.config.GameServer;
  socket.RemoteHost = server.host;
  socket.RemotePort = server.port;
  // A socket still open is closed first, so Connect starts from closed.
  if (socket.State() != kTcpClosed) socket.Close();
  socket.Connect(server.host, server.port);
  client.TimerBong->SetEnabled(true);
  client.link.ConnectPending = true;
  client.link.ConnectTicks = 0;
}

}  // namespace varlemo
