#include "link/reconnect.h"

#include "core/client.h"

namespace varlemo {

// The reconnect window is not part of the client yet: its load goes to the hook.
void LoadReconnectWindow(Client& client) {
  if (client.hooks.loadReconnectWindow) client.hooks.loadReconnectWindow(client);
}

}  // namespace varlemo
