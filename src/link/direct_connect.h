#pragma once

namespace varlemo {

class Client;

// Opens the game connection straight to the game server of the command line and starts the
// main loop; its connect step logs in once the socket is up.
void ConnectDirect(Client& client);

}  // namespace varlemo
