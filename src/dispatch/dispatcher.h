#pragma once

#include "protocol/msg_info.h"

namespace varlemo {

class Client;

// Applies one decoded server message to the table. The main loop reaches it through the
// link's serverMessage port, right after every ReadServerPacket, with rinfo.
void DispatchServerCommand(Client& client, MsgInfo& rinfo);

}  // namespace varlemo
