#pragma once

namespace varlemo {

class TableCore;

// The per-hand resets. A new hand runs ResetHand, ResetTable, then ResetSeats (server
// driven) or ResetSeatsAndBuffers (the player's own start, link/buffer_reset.h); leaving the
// table runs the seat reset and ResetTable without ResetHand, so the last hand's tile codes
// stay.

// Clears the tile images, tile sizes, slot codes, claim buttons and per-hand lists.
void ResetHand(TableCore& client);
// Resets the four seat records and the per-hand flags and counters.
void ResetSeats(TableCore& client);

}  // namespace varlemo
