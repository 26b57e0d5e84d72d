#pragma once

#include "core/table_scale.h"
#include "core/table_state.h"

namespace varlemo {

// The base tile size of each view (own, left, opposite, right) in design pixels.
struct TileSize {
  int width, height;
};
inline constexpr TileSize kBaseTileSizes[4] = {{36, 50}, {48, 35}, {30, 36}, {48, 35}};

// Sets TileWidth and TileHeight of every view to the scaled base sizes, in whole pixels.
inline void SetBaseTileSizes(TableState& s) {
  for (long v = 0; v <= 3; ++v) {
    s.TileWidth[v] = StoredX(s, kBaseTileSizes[v].width);
    s.TileHeight[v] = StoredY(s, kBaseTileSizes[v].height);
  }
}

}  // namespace varlemo
