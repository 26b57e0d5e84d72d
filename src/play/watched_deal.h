#pragma once

#include <cstdint>

#include "link/client.h"
#include "play/deal.h"

namespace varlemo {

// The watching twin of jiepai: tiles coming into a seat's hand on a watched table (a deal
// batch, a draw or a flower's replacement). Every tile leaves the wall head, except a draw
// after a kong (DrawFromHead 0), which leaves the tail, two at a time from the back; each
// stands as a back at the seat's next place, the watched seat's too. Only the watched seat's
// tile codes are kept. Once the wild tile is known, the watched seat's draw stands half a
// tile apart and the tile drawn before it goes back into line. A failure brings the lobby
// back and ends the program.
void jiepaiWatched(Client& client, uint8_t seat, uint8_t tileCount, const MessageTiles& tiles);

// The wall tail of a watched table after a tile is taken from it: an even position goes to
// the next one, an odd one two pairs back (30, 31, 28, 29, ...).
int16_t NextWatchedWallTail(int16_t tail);

}  // namespace varlemo
