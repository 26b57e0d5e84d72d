#pragma once

namespace varlemo {

class Client;

// Restores the lobby window, found afresh by its caption.
void RestoreLobbyWindow(Client& client);

}  // namespace varlemo
