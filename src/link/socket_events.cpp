#include "link/socket_events.h"

#include "core/client.h"
#include "core/lobby_exit.h"
#include "link/socks_proxy.h"

namespace varlemo {

size_t PullArrivedBytes(Client& client) {
  LinkState& link = client.link;
  if (link.GameLinkReady == 0) return 0;  // the proxy handshake reads its own replies
  TcpClient& socket = *client.Winsock1;
  ByteRing& ring = link.RecvRing;
  // The ring holds at most RingSize - 1 bytes, so a full ring never looks empty.
  const auto room = static_cast<size_t>(RingSize - 1 - ring.Waiting());
  size_t moved = 0;
  if (room > 0 && socket.BytesAvailable() > 0) {
    const std::vector<uint8_t> bytes = socket.GetData(room);
    for (uint8_t byte : bytes) {
      ring.bytes[ring.write] = byte;
      ring.write = (ring.write + 1) % RingSize;
    }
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
    const bool backlog = link.RecvRing.Waiting() >= PacketSize;
    PullArrivedBytes(client);
    link.DataArrived = true;
    if (!backlog) link.RecvTicks = 0;
    return;
  }
  for (uint8_t byte : client.Winsock1->GetData()) {
    link.ProxyRing[link.ProxyRingWrite] = byte;
    link.ProxyRingWrite = (link.ProxyRingWrite + 1) % ProxyRingSize;
    if (link.ProxyRingWrite == link.ProxyRingRead) RestoreLobbyAndEnd(client, "proxy ring full");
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
  }
  socket.Close();
}

}  // namespace varlemo
