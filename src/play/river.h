#pragma once

#include <cstdint>

#include "core/table_core.h"

namespace varlemo {

// The rivers: each seat's discards in rows of eight (columns on the side seats) growing
// toward the middle of the table, from the river cursor riverX, riverY of its seat record.

// Moves seat p's river cursor on by one tile of the river size held in TileWidth(p) and
// TileHeight(p); after the eighth tile of a row the next row starts at the row start: the
// own rows rise, the opposite rows fall, the left columns move right and the right columns
// left. Scaled results are kept as whole pixels.
void AdvanceRiverCursor(TableState& s, long p);

// Lists a tile just laid into the right river and restacks that river so that within the
// newest row the oldest tile lies on top, and the third row over the second. A tile past
// the 24th is counted but not listed.
void RestackRightRiver(TableCore& client, int16_t image);

}  // namespace varlemo
