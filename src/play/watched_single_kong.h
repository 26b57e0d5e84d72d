#pragma once

#include "link/client.h"
#include "play/claim_tiles.h"

namespace varlemo {

// A single tile laid out by seat pos on a watched table (tiles[2], the seat's last concealed
// tile): a red dragon piles on the seat's slot 0, a wild tile on slot 1, each 18 pixels above
// the one before; any other tile goes over the middle of the seat's peng of it, and stays
// where it stood when the seat shows no such peng. The red dragon is told first, so a red
// dragon that is also the wild tile piles with the red dragons. The laid-aside tiles of every
// seat but the opposite one are listed in SpecialGangImages. meldPos stays; the next draw
// comes from the wall tail.
void LayWatchedSingleKong(Client& client, long pos, const ClaimTiles& tiles);

// After a single tile is laid out: the side seats' laid-aside piles are stacked again, the
// left seat's red dragons not yet covered by a wild tile over its wild tiles, the right
// seat's wild tiles and then red dragons brought to the front.
void RestackLaidAsidePiles(TableCore& client, long pos);

}  // namespace varlemo
