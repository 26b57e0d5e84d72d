#pragma once

#include "protocol/msg_info.h"

namespace varlemo {

class Client;

// Applies one decoded server message to the table. It first keeps the frame's session bytes
// (every frame but a reconnect result), then runs the handler its command number has in
// ServerCommands() (dispatch/command_groups.h); a command without one changes nothing more.
// A handler that fails brings the lobby window back and ends the program without a message.
// The main loop reaches it through the link's serverMessage port, right after every
// ReadServerPacket, with rinfo and the frame in RawPacket.
void DispatchServerCommand(Client& client, MsgInfo& rinfo);

}  // namespace varlemo
