#pragma once

namespace varlemo {

class Client;

// One tick of the 50 ms main loop: send one queued frame, take and dispatch one received
// frame, log in once connected, blink, run the countdowns, watch the link, hide the bubble.
void TimerBong_Timer(Client& client);

}  // namespace varlemo
