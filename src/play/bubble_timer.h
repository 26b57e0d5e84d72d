#pragma once

namespace varlemo {

class Client;
struct ClaimOffer;

// The claim or flower bubble beside a seat, and the claim word, go 2 s after the bubble was
// shown; the main loop steps the timer.
void BubbleStep(Client& client);
// A main-loop tick began: the bubble timer's tick counter counts.
void CountBubbleTick(ClaimOffer& claim);

}  // namespace varlemo
