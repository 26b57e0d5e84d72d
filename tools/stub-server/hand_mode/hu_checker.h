#pragma once

#include <vector>

#include "hand_mode/tiles.h"

namespace stub::hand {

// Whether concealed tiles (3n + 2 of them, flowers already replaced) win: n sets (three of
// a kind, or a run of three in one suit) and a pair, or seven pairs when the hand holds all
// fourteen. Each wild tile stands in for any tile it needs to be.
bool IsWinningHand(const std::vector<Tile>& concealed, Tile wild);

}  // namespace stub::hand
