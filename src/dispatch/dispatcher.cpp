#include "dispatch/dispatcher.h"

#include "dispatch/command_groups.h"

namespace varlemo {

void DispatchServerCommand(Client& client, MsgInfo& rinfo) {
  if (const CommandHandler handler = ServerCommands().Find(rinfo.itype)) handler(client, rinfo);
}

}  // namespace varlemo
