/*
 * Clears the seats and both link rings when the player's own new hand starts.
 */
#include "link/buffer_reset.h"

#include "core/seat_reset.h"
#include "link/client.h"

namespace varlemo {

void ResetSeatsAndBuffers(Client& client) {
  ResetSeats(client);
  client.link.RecvRing.DropWholeFrames();
  client.link.SendRing.DropWholeFrames();
}

}  // namespace varlemo
