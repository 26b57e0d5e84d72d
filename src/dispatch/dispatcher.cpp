#include "dispatch/dispatcher.h"

#include "core/client.h"

namespace varlemo {

// The command handlers are not part of the client yet: a decoded message goes to the hook.
void DispatchServerCommand(Client& client, MsgInfo& rinfo) {
  if (client.hooks.dispatchServerCommand) client.hooks.dispatchServerCommand(client, rinfo);
}

}  // namespace varlemo
