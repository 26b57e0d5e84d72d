#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// Discards the own concealed tile shown by the picture: answers an open offer with a pass,
// lays the tile face up in the middle of the table, queues the discard when one is due and
// closes the hand up. Errors are left to the caller.
void DiscardFromHand(Client& client, int16_t image);

// The tiles after the slot move one place left, standing at the hand line, and the hand is
// sorted; the slot's tile has left the hand and the count.
void CloseHandUp(Client& client, long slot);

}  // namespace varlemo
