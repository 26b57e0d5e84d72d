#pragma once

namespace varlemo {

class Client;

// One tick of the 50 ms main loop: send one queued frame, take and dispatch one received
// frame, log in once connected, blink, run the countdowns, watch the link, hide the bubble.
// The blink, the countdowns and the bubble are the table's, run through the tick ports.
void TimerBong_Timer(Client& client);

}  // namespace varlemo
