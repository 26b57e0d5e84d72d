#pragma once

#include <initializer_list>

#include "play/deal.h"

namespace varlemo::testing {

// The tile values of a deal batch, from value(0) on.
inline MessageTiles Tiles(std::initializer_list<int16_t> values) {
  MessageTiles tiles;
  long i = 0;
  for (int16_t v : values) tiles[i++] = v;
  return tiles;
}

// A single tile as a draw carries it, in value(3).
inline MessageTiles Drawn(int16_t code) {
  MessageTiles tiles;
  tiles[3] = code;
  return tiles;
}

}  // namespace varlemo::testing
