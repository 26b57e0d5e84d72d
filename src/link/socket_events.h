#pragma once

#include <cstddef>

namespace varlemo {

class Client;

// Stores what has arrived on the socket: in the receive ring once the game link is up, in
// the proxy ring while the SOCKS5 handshake runs.
void Winsock1_DataArrival(Client& client, size_t bytesTotal);
// The server closed the connection.
void Winsock1_Close(Client& client);
// Moves as many arrived bytes from the socket into the receive ring as it has room for; the
// rest stays in the socket (TCP holds it) for a later call. Returns the bytes moved.
size_t PullArrivedBytes(Client& client);

}  // namespace varlemo
