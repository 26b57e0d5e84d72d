#include "dispatch/dispatcher.h"

#include "link/client.h"

namespace varlemo {

// The command handlers are not built yet: a message changes nothing.
void DispatchServerCommand(Client& /*client*/, MsgInfo& /*rinfo*/) {}

}  // namespace varlemo
