#pragma once

#include <cstdint>

#include "play/claim_tiles.h"

namespace varlemo {

class TableCore;

// The own meld layouts, run when the server announces a claim of the local player. The
// sender already wrote the meld into slots meldPos - 2 .. meldPos (or meldPos - 2 alone for a
// single tile laid aside); these show it in the own meld row, close the gap in the concealed
// row so that every concealed tile in slot s again stands at handX + s x the standing width,
// in its previous order, and leave TileWidth(0) and TileHeight(0) at the standing size. The
// counters are the caller's to advance afterwards. None traps errors.

// Chi made of the hand slots first < second and the offered tile.
void LayOwnChi(TableCore& client, int16_t first, int16_t second, const ClaimTiles& tiles);
// Peng of the pair of tiles(0) in the concealed row and the offered tile.
void LayOwnPeng(TableCore& client, const ClaimTiles& tiles);
// Exposed kong of the three hand tiles from slot first; the claimed discard goes on top. The
// three meld images keep the size the caller gave them.
void LayOwnMingGang(TableCore& client, int16_t first, const ClaimTiles& tiles);
// Concealed kong of the four hand tiles from slot first: three lying backs and the fourth face
// up on top, which becomes LastDiscardImage.
void LayOwnAnGang(TableCore& client, int16_t first, const ClaimTiles& tiles);
// The tile of hand slot slot laid aside: it becomes the tile on offer (LastDiscardTile and
// LastDiscardImage) and the tiles after it move one place to the left.
void LayOwnJiaGang(TableCore& client, int16_t slot);

}  // namespace varlemo
