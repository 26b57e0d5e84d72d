#pragma once

namespace varlemo {

class Client;

// Examines the proxy's reply in ProxyRing and answers it (SOCKS5 negotiation).
void HandleProxyReply(Client& client);

// Opens the game connection through the SOCKS5 proxy of the command line and starts the
// negotiation; the handshake later sends the login packet and switches TimerBong on.
void ConnectViaProxy(Client& client);

}  // namespace varlemo
