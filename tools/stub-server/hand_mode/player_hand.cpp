/*
 * Reads a player's hand: tile counts, the lowest flower, kong tallies from its melds, and the
 * claims that a discard or the seat's own turn opens, returned as masks of Act bits. Only Remove
 * changes the hand; the claim checks test for a win through IsWinningHand on a copy of the
 * concealed tiles.
 */
#include "hand_mode/player_hand.h"

#include <algorithm>

#include "hand_mode/hu_checker.h"

namespace stub::hand {

int PlayerHand::Count(Tile t) const {
  return static_cast<int>(std::count(concealed.begin(), concealed.end(), t));
}

bool PlayerHand::Remove(Tile t) {
  // The last copy goes, so that the tiles that came first keep their order.
  const auto it = std::find(concealed.rbegin(), concealed.rend(), t);
  if (it == concealed.rend()) return false;
  concealed.erase(std::next(it).base());
  return true;
}

std::optional<Tile> PlayerHand::LowestFlower() const {
  std::optional<Tile> lowest;
  for (Tile t : concealed)
    if (IsFlower(t) && (!lowest || t < *lowest)) lowest = t;
  return lowest;
}

int PlayerHand::ExposedKongs() const {
  return static_cast<int>(std::count_if(melds.begin(), melds.end(), [](const Meld& m) {
    return m.kind == MeldKind::MingGang || m.kind == MeldKind::AddedGang;
  }));
}

int PlayerHand::ConcealedKongs() const {
  return static_cast<int>(std::count_if(melds.begin(), melds.end(),
                                        [](const Meld& m) { return m.kind == MeldKind::AnGang; }));
}

// True when there are no melds at all, and when every meld is a concealed kong.
bool PlayerHand::IsConcealedHand() const {
  return std::all_of(melds.begin(), melds.end(),
                     [](const Meld& m) { return m.kind == MeldKind::AnGang; });
}

std::vector<std::array<Tile, 2>> ChiPairs(const PlayerHand& hand, Tile discard) {
  std::vector<std::array<Tile, 2>> pairs;
  if (!IsSuited(discard)) return pairs;
  const int rank = RankOf(discard);
  const auto tile = [&](int r) { return static_cast<Tile>(SuitOf(discard) << 4 | r); };
  // Each run holding the discard, lowest rank from rank-2 up to rank, kept within 1..9: a
  // discarded 3 gives the pairs 1-2, 2-4 and 4-5.
  for (int low = rank - 2; low <= rank; ++low) {
    if (low < 1 || low + 2 > 9) continue;
    std::array<Tile, 2> pair{};
    int n = 0;
    for (int r = low; r <= low + 2; ++r)
      if (r != rank) pair[n++] = tile(r);
    if (hand.Has(pair[0]) && hand.Has(pair[1])) pairs.push_back(pair);
  }
  return pairs;
}

int DiscardClaims(const PlayerHand& hand, Tile discard, bool fromLeft, Tile wild) {
  int mask = 0;
  if (fromLeft && !ChiPairs(hand, discard).empty()) mask |= ActChi;
  if (hand.Count(discard) >= 2) mask |= ActPeng;
  // Three copies set both the peng and the exposed kong bits.
  if (hand.Count(discard) >= 3) mask |= ActMingGang;
  std::vector<Tile> with = hand.concealed;
  with.push_back(discard);
  if (IsWinningHand(with, wild)) mask |= ActHu;
  return mask;
}

int TurnClaims(const PlayerHand& hand, Tile wild, bool huAllowed) {
  int mask = 0;
  for (Tile t : hand.concealed)
    if (hand.Count(t) == 4) mask |= ActAnGang;
  for (const Meld& m : hand.melds)
    if (m.kind == MeldKind::Peng && hand.Has(m.tiles[0])) mask |= ActJiaGang;
  // Unlike DiscardClaims, no tile is added: the concealed tiles are tested as they stand.
  if (huAllowed && IsWinningHand(hand.concealed, wild)) mask |= ActHu;
  return mask;
}

}  // namespace stub::hand
