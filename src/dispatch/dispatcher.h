#pragma once

#include "protocol/msg_info.h"

namespace varlemo {

class Client;

// Applies one decoded server message to the table through the handler its command number
// has in ServerCommands() (dispatch/command_groups.h); a command without one is ignored.
// The main loop reaches it through the link's serverMessage port, right after every
// ReadServerPacket, with rinfo.
void DispatchServerCommand(Client& client, MsgInfo& rinfo);

}  // namespace varlemo
