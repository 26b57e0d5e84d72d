#pragma once

#include <array>
#include <cstdint>

#include "core/tile_geometry.h"
#include "core/tiles.h"

namespace varlemo {

// The tiles of a claim announcement: a chi, peng or kong carries its three tiles, a
// single-tile kong its tile in element 2; a hu carries none.
using ClaimTiles = std::array<int16_t, 3>;

// The face of a meld tile in view v (0 own, 1 left, 2 opposite, 3 right).
inline long MeldFace(int16_t tile, long view) {
  return TileFace(view, BitToIndex(static_cast<uint8_t>(TileSuitBits(tile))), TileRank(tile));
}

}  // namespace varlemo
