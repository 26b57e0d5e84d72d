#pragma once

#include <cstdint>

#include "platform/client_error.h"

namespace varlemo {

struct SeatHand;

// Tile counts by suit index (0 honours, 1 bamboo, 2 characters, 3 dots) and rank 1..9.
using SuitRankCounts = Checked2<int16_t, 0, 3, 1, 9>;

// The robot's hand evaluator. It values the own concealed tiles suit by suit: melds are taken
// out one at a time, always from the least connected tile, 1000 each; every tile left over
// then scores by how isolated it is, how often it was seen on the table, whether it is a 2, 5
// or 8 and how far it lies from the middle rank. On that value it chooses the discard and
// decides whether a chi, peng or kong is worth taking.
//
// It reads the own seat's concealed slots and the seen counts and changes nothing else but
// the slots' values, which CountHandTiles cuts to their low byte. Its counts are scratch:
// an evaluation takes the melds it finds out of OwnTileCount, so each evaluation starts from
// a fresh CountHandTiles. All arithmetic is 16-bit; an overflow, an index outside the
// counts or a peng check on a hand without the pair raises ClientError to the caller.
class HandEvaluator {
 public:
  HandEvaluator(SeatHand& own, const SuitRankCounts& seen) : own_(own), seen_(seen) {}

  // What EvaluateSuit counts: the suit as it stands (0), without one tile of the given kind
  // (1), after the caller took out a chi's (2) or a peng's (3) partners, or the leftovers
  // alone, melds scoring nothing (4).
  enum Mode : int16_t {
    kAsCounted = 0,
    kWithoutTile = 1,
    kAfterChi = 2,
    kAfterPeng = 3,
    kLeftoversOnly = 4
  };
  // Kinds of ShouldClaim: 1 is a chi, anything else a peng.
  static constexpr int16_t kChi = 1;

  // Counts the concealed tiles afresh and forgets the melds of earlier evaluations.
  void CountHandTiles();
  // The value of the suit of `tile` (only its suit counts, its rank only in mode 1).
  int16_t EvaluateSuit(int16_t mode, uint8_t tile);
  // The tile code whose discard leaves the most valuable hand; among equals the lowest slot.
  int16_t ChooseDiscard();
  // Whether claiming the offered tile gains more than 150. Sets ClaimPartner1 and 2: for a
  // chi the hand slots of the two partners, for a peng the tile code and 0.
  bool ShouldClaim(int16_t kind, uint8_t tile);
  // Whether the concealed hand's leftovers are worth a kong: their sum is above -100.
  bool ShouldGang();

  int16_t ClaimPartner1 = 0;
  int16_t ClaimPartner2 = 0;

  SuitRankCounts OwnTileCount;
  // Tiles the evaluations since the last count put into melds.
  SuitRankCounts MeldUsed;
  // How connected each rank of the suit under evaluation is.
  SuitRankCounts RankScore;

 private:
  bool TakeOutOneMeld(long suit, int16_t mode, int16_t& result);
  void ScoreHonourLeftovers(int16_t& result);
  void ScoreNumberedLeftovers(long suit, int16_t& result);
  int16_t ChiValue(uint8_t tile, long suit, long rank);
  int16_t PengValue(uint8_t tile, long suit, long rank);
  int16_t FirstConcealedSlotOr(int16_t code) const;

  SeatHand& own_;
  const SuitRankCounts& seen_;
};

// Suit index of a tile code: 0 honours, 1 bamboo, 2 characters, 3 dots.
long SuitIndexOf(long tile);

}  // namespace varlemo
