#include "link/socks_proxy.h"

#include "core/client.h"

namespace varlemo {

// The SOCKS5 connector is not part of the client yet: the reply goes to the hook.
void HandleProxyReply(Client& client) {
  if (client.hooks.handleProxyReply) client.hooks.handleProxyReply(client);
}

// The connector is not part of the client yet: no connection is made.
void ConnectViaProxy(Client& client) {
  client.platform.Log("SOCKS5 proxy connections are not available yet; not connecting");
}

}  // namespace varlemo
