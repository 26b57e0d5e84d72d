#pragma once

namespace varlemo {

class Client;

// Loads the reconnect window without showing it; its load starts the reconnect attempts.
void LoadReconnectWindow(Client& client);

}  // namespace varlemo
