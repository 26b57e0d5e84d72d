#pragma once

namespace varlemo {

class TableCore;

// Puts the table back into its empty state before a hand or after leaving: hides every
// tile and per-hand marker, lays the 144 tile images out as the wall, sets each seat's
// hand and river origins, lays out the flower slots and the side-bet pictures. Shows
// nothing; running it twice leaves the same layout.
void ResetTable(TableCore& client);

}  // namespace varlemo
