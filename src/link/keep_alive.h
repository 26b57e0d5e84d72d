#pragma once

namespace varlemo {

class Client;

// Queues the keep-alive message (command 24); the main loop sends it.
void TimerKeepAlive_Timer(Client& client);

}  // namespace varlemo
