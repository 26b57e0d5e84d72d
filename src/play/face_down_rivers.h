#pragma once

#include "core/table_core.h"

namespace varlemo {

// Lays the rivers of a restored table: each seat's river (own, left, opposite, right) gets
// as many lying backs as RestoreCounts gives for it, taken one by one from the wall head
// after the positions the restore has taken (RestoreWallIndex) and placed where that seat's
// next discard would go. It stops for good once the restore would pass the head figure
// (RestoreHeadMax). The last tile laid stands as the last discard, and LastDiscardPos names
// its seat (0 when no tile is laid). A failure brings the lobby back and ends the program.
void LayFaceDownTiles(TableCore& client);

}  // namespace varlemo
