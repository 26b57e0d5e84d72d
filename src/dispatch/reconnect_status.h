#pragma once

namespace varlemo {

class Client;

// The status lines around a reconnect. While the server takes the client back the player is
// told to wait; once the table has been rebuilt from the server's reports, a line that still
// says so says instead that the table is back and play goes on.
void ShowReconnectWait(Client& client);
void ShowTableBack(Client& client);

}  // namespace varlemo
