#pragma once

#include "protocol/server_messages.h"

namespace varlemo {

class Client;

// Shows an incoming chat message (its handler calls it): the chat log, the bubble and the
// phrase voice.
void ShowIncomingChat(Client& client, const incoming::Chat& chat);

}  // namespace varlemo
