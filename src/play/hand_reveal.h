#pragma once

#include <array>
#include <cstdint>

namespace varlemo {

class TableCore;

// One reveal packet of the end of a hand: stores up to four tiles of another seat's hand
// (taken from value(3) down to value(0), as long as that hand still waits for tiles) in the
// seat's slots and in RevealedTiles. Once the three other hands are complete it turns every
// hand face up in the lying sizes: the own hand in place (sorted when watching), the others
// sorted, a self-drawn winner's last tile kept at the end, and a discard that won laid beside
// the winner's hand. A reveal of the own seat only sets the tile sizes.
void ShowAllHands(TableCore& client, uint8_t seat, const std::array<int16_t, 4>& value);

}  // namespace varlemo
