#include "core/hand_reset.h"

#include "core/client.h"

namespace varlemo {

// The seat and hand resets are not part of the client yet: they go to the hooks.

void ResetHand(Client& client) {
  if (client.hooks.resetHand) client.hooks.resetHand(client);
}

void ResetSeats(Client& client) {
  if (client.hooks.resetSeats) client.hooks.resetSeats(client);
}

void ResetSeatsAndBuffers(Client& client) {
  if (client.hooks.resetSeatsAndBuffers) client.hooks.resetSeatsAndBuffers(client);
}

}  // namespace varlemo
