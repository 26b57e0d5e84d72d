#pragma once

namespace varlemo {

class Client;

// Opens the game connection the way the command line's proxy type says: straight to the
// game server (kProxyDirect), where the main loop's connect step logs in once the socket is
// up, or through the SOCKS5 proxy (kProxySocks5), which logs in once its tunnel is up. Any
// other type makes no connection. Start-up, the lobby's join and every reconnect attempt
// open it this way.
void OpenGameConnection(Client& client);

}  // namespace varlemo
