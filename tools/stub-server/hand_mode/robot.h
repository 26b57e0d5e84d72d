#pragma once

#include "hand_mode/player_hand.h"
#include "hand_mode/rng.h"

namespace stub::hand {

// The choices of the three robot players: plain and seeded, enough to keep a hand going.

// The tile a robot lets go: the one with the fewest partners in the hand (equal tiles count
// most, then neighbours in the suit), never the wild tile while another is held; ties are
// broken by the seeded generator.
Tile RobotDiscard(const PlayerHand& hand, Tile wild, Rng& rng);

// Whether a robot pengs a discard it holds a pair of: on a seeded coin, never the wild tile.
bool RobotTakesPeng(const PlayerHand& hand, Tile discard, Tile wild, Rng& rng);

}  // namespace stub::hand
