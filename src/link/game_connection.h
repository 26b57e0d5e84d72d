#pragma once

#include "protocol/frame_layout.h"

namespace varlemo {

class Client;
struct LinkState;

// Start-up, before the first connection: nothing waits to go out or come in, no connect is
// pending, the link is not watched and the watchdog counts from zero.
void ResetGameLink(Client& client);

// The login each new connection sends first (command 18; a reconnect turns it into 28).
// Arrivals go to the receive ring until a proxy handshake takes them.
void PrepareLogin(Client& client, const Frame& loginPacket);

// Opens the game connection the way the command line's proxy type says: straight to the
// game server (kProxyDirect), where the main loop's connect step logs in once the socket is
// up, or through the SOCKS5 proxy (kProxySocks5), which logs in once its tunnel is up. Any
// other type makes no connection. Start-up, the lobby's join and every reconnect attempt
// open it this way.
void OpenGameConnection(Client& client);

// A new connection carries the login first: nothing else goes out on it until the login has,
// directly by the connect step or through the proxy once its tunnel is up.
bool LoginAwaited(const LinkState& link);

}  // namespace varlemo
