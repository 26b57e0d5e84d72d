#pragma once

namespace varlemo {

class Client;
struct HandState;

// The 400 ms blink of the table, stepped by the main loop while it runs (from a hand's start
// until the table is left): the last discard blinks a few times after it has moved into a
// river and then stays shown, and after an incoming chat the chat button alternates its
// normal and hover looks.
void BlinkStep(Client& client);
// A main-loop tick began: the blink's tick counter counts.
void CountBlinkTick(HandState& hand);

}  // namespace varlemo
