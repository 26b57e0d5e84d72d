/*
 * Chooses the robots' discards and pengs. Partners scores how well a tile fits the hand;
 * RobotDiscard keeps every lowest-scoring tile that is not the wild tile and draws one with the
 * seeded Rng, so a given seed repeats the same choices.
 */
#include "hand_mode/robot.h"

#include <cstdlib>

namespace stub::hand {
namespace {

int Partners(const PlayerHand& hand, Tile t) {
  // Count includes the tile itself. With 3d 3d 4d 6d: 3d scores 3 + 2 (4d) = 5, 6d scores 1 (4d
  // two away), so 6d goes.
  int score = 3 * (hand.Count(t) - 1);
  if (IsSuited(t)) {
    for (int d = -2; d <= 2; ++d) {
      const int rank = RankOf(t) + d;
      // Honours and flowers score only for their copies.
      if (d == 0 || rank < 1 || rank > 9) continue;
      if (hand.Has(static_cast<Tile>(SuitOf(t) << 4 | rank))) score += std::abs(d) == 1 ? 2 : 1;
    }
  }
  return score;
}

}  // namespace

Tile RobotDiscard(const PlayerHand& hand, Tile wild, Rng& rng) {
  std::vector<Tile> best;
  int bestScore = 0;
  for (Tile t : hand.concealed) {
    if (t == wild) continue;
    const int score = Partners(hand, t);
    // A tile held twice is listed twice, so among equal scores it is twice as likely to be drawn.
    if (best.empty() || score < bestScore) {
      best = {t};
      bestScore = score;
    } else if (score == bestScore) {
      best.push_back(t);
    }
  }
  // Only when every concealed tile is wild: the last one, the latest drawn, goes.
  if (best.empty()) return hand.concealed.back();  // nothing but wild tiles
  return best[static_cast<size_t>(rng.Below(static_cast<int>(best.size())))];
}

bool RobotTakesPeng(const PlayerHand& hand, Tile discard, Tile wild, Rng& rng) {
  if (discard == wild || hand.Count(discard) < 2) return false;
  return rng.Chance(50);
}

}  // namespace stub::hand
