#include "link/socket_events.h"

#include "core/lobby_exit.h"
#include "link/client.h"
#include "link/socks_proxy.h"

namespace varlemo {

size_t PullArrivedBytes(Client& client) {
  LinkState& link = client.link;
  if (link.GameLinkReady == 0) return 0;  // the proxy handshake reads its own replies
  TcpClient& socket = *client.Winsock1;
  ByteRing& ring = link.RecvRing;
  const auto room = static_cast<size_t>(ring.Room());
  size_t moved = 0;
  if (room > 0 && socket.BytesAvailable() > 0) {
    const std::vector<uint8_t> bytes = socket.GetData(room);
    ring.Push(bytes);
    moved = bytes.size();
  }
  if (link.CloseWhenDrained && socket.BytesAvailable() == 0) {
    link.CloseWhenDrained = false;
    // Only the connection that the server closed; a new one may be up by now.
    if (socket.State() == kTcpClosing) socket.Close();
  }
  return moved;
}

void Winsock1_DataArrival(Client& client, size_t /*bytesTotal*/) {
  LinkState& link = client.link;
  if (link.GameLinkReady != 0) {
    // An arrival restarts the two-tick wait only when no whole frame is waiting yet, so a
    // steady stream of arrivals cannot hold back frames that are already there.
    const bool backlog = link.RecvRing.HasFrame();
    PullArrivedBytes(client);
    link.DataArrived = true;
    if (!backlog) link.RecvTicks = 0;
    return;
  }
  for (uint8_t byte : client.Winsock1->GetData()) {
    if (link.ProxyRing.Room() == 0) RestoreLobbyAndEnd(client, "proxy ring full");
    link.ProxyRing.Push(byte);
  }
  HandleProxyReply(client);
}

void Winsock1_Close(Client& client) {
  TcpClient& socket = *client.Winsock1;
  if (client.link.GameLinkReady != 0) {
    PullArrivedBytes(client);
    if (socket.BytesAvailable() > 0) {
      // Frames the server sent before it closed are still to be taken; the receive step
      // closes the socket once they are in the ring.
      client.link.CloseWhenDrained = true;
      return;
    }
  } else {
    ProxyClosedEarly(client);
    return;
  }
  socket.Close();
}

}  // namespace varlemo
