#pragma once

#include "core/table_scale.h"
#include "core/table_state.h"
#include "core/tile_geometry.h"

namespace varlemo {

// Sets TileWidth and TileHeight of one view to a scaled design size, in whole pixels.
inline void SetTileSize(TableState& s, long view, double width, double height) {
  s.hand.TileWidth[view] = StoredX(s, width);
  s.hand.TileHeight[view] = StoredY(s, height);
}

// Sets TileWidth and TileHeight of every view to the scaled tile of that view, in whole
// pixels.
inline void SetBaseTileSizes(TableState& s) {
  for (long v = 0; v <= 3; ++v) SetTileSize(s, v, kViewTiles[v].width, kViewTiles[v].height);
}

// The same with one of the other size tables (standing, meld).
inline void SetTileSizes(TableState& s, const TileSize (&sizes)[4]) {
  for (long v = 0; v <= 3; ++v) SetTileSize(s, v, sizes[v].width, sizes[v].height);
}

}  // namespace varlemo
