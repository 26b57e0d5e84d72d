#pragma once

#include "protocol/frame_layout.h"

namespace varlemo {

class Client;

// Applies one server frame to the table: decodes the frame into its command's message and
// runs the command's handler (dispatch/server_handlers.h); a command number without a message
// changes nothing. The link has kept the frame's session bytes already (ReadServerPacket). A frame
// that does not decode or a handler that fails brings the lobby window back and ends the program
// without a message. The main loop reaches it through the link's serverMessage port, right after
// every ReadServerPacket.
void DispatchServerCommand(Client& client, const Frame& frame);

}  // namespace varlemo
