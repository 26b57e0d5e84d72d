#pragma once

#include <cstdint>

#include "link/client.h"
#include "play/claim_tiles.h"
#include "play/tile_place.h"

namespace varlemo {

// The melds of a watched table, laid out with the sizes the watched claim display set in
// TileWidth and TileHeight. A seat's melds take its slots in groups of three, the watched
// seat's from slot 1, the others' from slot 2; meldPos is the last slot of the next group.
// The tiles are the images that already stand for them: the claimed discard comes back out
// of its river, the seat's first concealed slots become the meld.

// Meld slot `slot` of seat pos: the watched seat's melds run right from handX, the opposite
// seat's left; the left seat's run down the table and the right seat's up it, 5 pixels
// further left per slot.
TilePlace WatchedMeldPlace(const TableState& s, long pos, long slot);

// A chi or peng (action 4 or 8) of seat pos; a chi records no kind and no tiles. The seat's
// last concealed tile takes the place of its new last slot in the standing line.
void LayWatchedChiPeng(Client& client, long pos, int16_t action, const ClaimTiles& tiles);

// An exposed or concealed kong (action 16 or 32) of seat pos, its fourth tile raised over
// the middle one; another seat's concealed kong lies face down. The next draw comes from the
// wall tail.
void LayWatchedKong(Client& client, long pos, int16_t action, const ClaimTiles& tiles);

// After any claim: a side seat's concealed column is shown again tile by tile, so that each
// lower tile of the left column covers the one above it and each tile of the right column
// lies behind the one before it.
void RestackWatchedColumn(TableCore& client, long pos);

}  // namespace varlemo
