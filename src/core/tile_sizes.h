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
