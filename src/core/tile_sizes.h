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

// Sets the own seat's tile size to the scaled lying tile (a discard, a meld).
inline void SetOwnLyingTileSize(TableState& s) {
  s.hand.TileWidth[0] = StoredX(s, kViewTiles[0].width);
  s.hand.TileHeight[0] = StoredY(s, kViewTiles[0].height);
}

// Sets the own seat's tile size to the scaled standing tile of the hand.
inline void SetOwnStandingTileSize(TableState& s) {
  s.hand.TileWidth[0] = StoredX(s, kOwnStandingWidth);
  s.hand.TileHeight[0] = StoredY(s, kOwnStandingHeight);
}

}  // namespace varlemo
