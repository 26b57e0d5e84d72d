#pragma once

namespace varlemo {

class Client;

// The player's own start of a new hand: ResetSeats (core/seat_reset.h), and both rings
// emptied of their whole frames, dropping every frame still unsent and every received one
// not yet dispatched. A frame partly received stays, so the stream keeps its framing.
void ResetSeatsAndBuffers(Client& client);

}  // namespace varlemo
