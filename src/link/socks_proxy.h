#pragma once

namespace varlemo {

class Client;

// Examines the proxy's reply in ProxyRing and answers it (SOCKS5 negotiation).
void HandleProxyReply(Client& client);

}  // namespace varlemo
