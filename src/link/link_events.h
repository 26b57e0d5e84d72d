#pragma once

namespace varlemo {

class Client;

// Creates the main-loop and keep-alive timers (both off) and hooks the socket's arrival and
// close events to the link handlers.
void InstallLinkEvents(Client& client);

}  // namespace varlemo
