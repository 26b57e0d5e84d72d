#pragma once

#include <cstdint>

#include "core/table_core.h"
#include "play/tile_place.h"

namespace varlemo {

// Where the melds of the other seats (v: 1 left, 2 opposite, 3 right) lie, with the lying
// sizes in TileWidth(v) and TileHeight(v). A seat's melds take its slots in groups of three
// in front of its concealed tiles; meldPos is the last slot of the next group.

// The place of meld slot `slot`: the left line runs down the table and the right one up it,
// each 5 pixels further left per slot, tiles overlapping by 17 design pixels; the opposite
// line runs right to left.
TilePlace MeldSlotPlace(const TableState& s, long v, long slot);

// Gives the image of meld slot `slot` its place, the lying size and its stacking: brought
// to the front on the left, sent to the back on the right, so that the left seat's slot
// meldPos ends frontmost and the right seat's hindmost.
void PlaceMeldSlot(TableCore& client, long v, long slot);

// After a chi or peng: moves the image of the last concealed slot (handStart + handCount
// - 1) a little apart after the row, 0.65 of a tile width after the slot before it on the
// side seats, 0.3 of a tile width left of its place on the opposite seat.
void PlaceLastConcealedTile(TableCore& client, long v);

// Lays LastDiscardImage, the fourth tile of a kong, over the middle tile of the kong that
// ends at slot `meldPos`, 18 design pixels higher, with the lying size.
void PlaceKongFourthTile(TableCore& client, long v, long meldPos);

// Puts a tile added to the peng that begins at slot `pengStart` over the peng's middle
// tile: 17 design pixels higher on the side seats, 18 on the opposite seat.
void PlaceAddedPengTile(TableCore& client, long v, long pengStart, int16_t image);

// Restacks a side seat's concealed row after a claim: the left seat's tiles are brought to
// the front in slot order, the right seat's sent to the back in slot order. Nothing for the
// own and the opposite seat.
void RestackConcealedRow(TableCore& client, long v);

}  // namespace varlemo
