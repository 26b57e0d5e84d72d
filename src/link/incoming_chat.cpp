#include "link/incoming_chat.h"

#include "core/client.h"

namespace varlemo {

// The chat windows are not part of the client yet; a received chat shows nothing.
void ShowIncomingChat(Client&) {}

}  // namespace varlemo
