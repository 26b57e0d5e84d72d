#pragma once

#include "core/table_core.h"
#include "play/tile_place.h"

namespace varlemo {

// The line of standing tiles of each seat (v: 0 own, 1 left, 2 opposite, 3 right), with the
// standing sizes in TileWidth and TileHeight. The own line runs right from handX; the
// opposite line runs left; the left column runs down the table and the right column up it,
// half a tile width per slot and 5 pixels further left each, the right one counting one
// slot more.
TilePlace HandSlotPlace(const TableState& s, long v, long slot);
// The same with the tile width given rather than read from TileWidth(v).
TilePlace HandSlotPlace(const TableState& s, long v, long slot, double width);

// A drawn tile stands apart from the line by this much: half a tile right for the own
// seat, 10 pixels down for the left seat, left for the opposite and up for the right seat.
TilePlace DrawnTileGap(const TableState& s, long v);

// Brings an image to the front (left seat) or sends it to the back (right seat), so that
// each tile of a side column lies over or under the one before it; the own and opposite
// lines keep their order.
void StackAsHandTile(Control& image, long v);

// Stands wall image `image` as a back of seat v at slot `slot` of its line, moved by
// `shift`, at the standing size set in TileWidth and TileHeight, stacked as a hand tile;
// the slot records the image as a concealed tile.
void StandBackInLine(TableCore& client, long v, int16_t image, long slot, TilePlace shift);

// The wild tiles the own seat has laid aside stay over the left seat's column: brought to
// the front after each tile the left seat takes.
void KeepLaidAsideWildTilesOnTop(TableCore& client);

}  // namespace varlemo
