#pragma once

namespace varlemo {

class Client;

// The per-hand resets of the seat records and the hand state.
void ResetHand(Client& client);
void ResetSeats(Client& client);
// ResetSeats, and both rings emptied.
void ResetSeatsAndBuffers(Client& client);

}  // namespace varlemo
