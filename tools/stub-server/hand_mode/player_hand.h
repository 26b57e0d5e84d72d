#pragma once

#include <array>
#include <optional>
#include <vector>

#include "hand_mode/tiles.h"
#include "protocol/commands.h"

namespace stub::hand {

// The claim bits of an offer and the action of a claim.
using varlemo::ActAnGang;
using varlemo::ActChi;
using varlemo::ActHu;
using varlemo::ActJiaGang;
using varlemo::ActMingGang;
using varlemo::ActPass;
using varlemo::ActPeng;

enum class MeldKind { Chi, Peng, MingGang, AnGang, AddedGang };

struct Meld {
  MeldKind kind;
  std::array<Tile, 3> tiles;  // as announced; a kong's fourth tile is the same as these
};

// One player's tiles in a hand: the concealed ones (in the order they came, a drawn tile
// last), the melds shown, the flowers shown and the red dragons and wild tiles laid aside.
struct PlayerHand {
  std::vector<Tile> concealed;
  std::vector<Meld> melds;
  std::vector<Tile> flowers;
  std::vector<Tile> laidAside;

  int Count(Tile t) const;
  bool Has(Tile t) const { return Count(t) > 0; }
  void Add(Tile t) { concealed.push_back(t); }
  // Takes one tile of this code out of the concealed tiles; false when there is none.
  bool Remove(Tile t);
  // The lowest flower among the concealed tiles, if any.
  std::optional<Tile> LowestFlower() const;
  // Kongs as the result rows count them: exposed (on a discard, or added to a peng) and
  // concealed.
  int ExposedKongs() const;
  int ConcealedKongs() const;
  // No chi, peng or exposed kong: only concealed kongs (or nothing) are shown.
  bool IsConcealedHand() const;
};

// The two hand tiles of each chi the discarded tile completes, lower ranks first.
std::vector<std::array<Tile, 2>> ChiPairs(const PlayerHand& hand, Tile discard);

// What a player may claim on another player's discard (0 when nothing): chi only from the
// player before (the left seat), peng with a pair, an exposed kong with three, hu when the
// discard completes the hand.
int DiscardClaims(const PlayerHand& hand, Tile discard, bool fromLeft, Tile wild);

// What a player may do with the tiles in hand on the own turn (0 when nothing): a concealed
// kong of four, a tile added to an own peng, and hu when `huAllowed` and the hand wins.
int TurnClaims(const PlayerHand& hand, Tile wild, bool huAllowed);

}  // namespace stub::hand
