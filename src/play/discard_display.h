#pragma once

#include <cstdint>

#include "link/client.h"

namespace varlemo {

// Shows the discard the server announced: `tile` by the seat with SeatBit `seat` becomes
// the tile on offer for claims (0 only clears it). The discarder's voice speaks it; for
// another seat the image of its last concealed tile turns into the tile, lying, in the
// middle of the table, and the seat holds one concealed tile fewer. The own discard is in
// the middle already. Blocks the window for 50 ms first. Any failure brings the lobby back
// and ends the program.
void ShowDiscard(Client& client, uint8_t seat, int16_t tile);

}  // namespace varlemo
