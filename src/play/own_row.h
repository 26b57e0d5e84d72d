#pragma once

#include "core/table_scale.h"
#include "core/table_state.h"
#include "core/tile_sizes.h"

namespace varlemo {

// The own seat's row: concealed tiles stand at handX + slot x the standing width; meld tiles
// lie at handX + (slot + 1) x (the lying width less 2), so a meld group takes less room than
// the tiles it came from; a kong's fourth tile lies raised over the meld's middle tile.
constexpr double kOwnMeldGap = 2;
constexpr double kKongRaise = 18;

// Sets TileWidth(0) and TileHeight(0) to the scaled meld tile, in whole pixels.
inline void SetOwnMeldTileSize(TableState& s) {
  SetTileSize(s, 0, kMeldTiles[0].width, kMeldTiles[0].height);
}

// Left of a concealed tile in slot s while TileWidth(0) holds the standing width.
inline double OwnStandingLeft(const TableState& s, long slot) {
  return s.custom[0].handX + slot * s.hand.TileWidth[0];
}

// Left of a meld tile in slot s while TileWidth(0) holds the lying width.
inline double OwnMeldLeft(const TableState& s, long slot) {
  return s.custom[0].handX + (slot + 1) * (s.hand.TileWidth[0] - ScaledX(s, kOwnMeldGap));
}

// Top of a kong's fourth tile or of a tile added to a peng.
inline double OwnRaisedTop(const TableState& s) {
  return s.custom[0].handY - ScaledY(s, kKongRaise);
}

}  // namespace varlemo
