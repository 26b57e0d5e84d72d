#pragma once

#include "core/table_scale.h"
#include "core/table_state.h"
#include "core/tile_geometry.h"

namespace varlemo {

// Sets TileWidth and TileHeight of every view to the scaled tile of that view, in whole
// pixels.
inline void SetBaseTileSizes(TableState& s) {
  for (long v = 0; v <= 3; ++v) {
    s.hand.TileWidth[v] = StoredX(s, kViewTiles[v].width);
    s.hand.TileHeight[v] = StoredY(s, kViewTiles[v].height);
  }
}

}  // namespace varlemo
