#pragma once

namespace varlemo {

class Client;

// Shows the chat frame in RawPacket (its handler calls it): the chat log, the bubble and the
// phrase voice.
void ShowIncomingChat(Client& client);

}  // namespace varlemo
