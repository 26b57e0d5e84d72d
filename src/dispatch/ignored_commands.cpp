#include "dispatch/server_handlers.h"

namespace varlemo {

// The server commands the client takes no action on: a frame of one only leaves its session
// bytes to be echoed.

void OnKeepAlive(Client& /*client*/, const incoming::KeepAlive& /*message*/) {}

void OnReconnect(Client& /*client*/, const incoming::Reconnect& /*message*/) {}

}  // namespace varlemo
