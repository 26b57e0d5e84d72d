#pragma once

namespace varlemo {

class Client;

// The main loop watches the game socket once the login has gone out (LinkCheckStep): a
// socket found down during a game opens the reconnect window. Stopping the watch before the
// client closes or leaves on purpose keeps that from taking the close for a lost link.
void StopLinkCheck(Client& client);

}  // namespace varlemo
