/*
 * Values the robot's concealed tiles one suit at a time and turns those values into a discard, a
 * claim and a kong decision. Each decision rebuilds OwnTileCount with CountHandTiles. EvaluateSuit
 * then lets TakeOutOneMeld remove up to five pungs or runs from the scratch counts and scores what
 * remains by the honour or numbered leftover rules. ChooseDiscard, ShouldClaim and ShouldGang
 * differ only in which suits they value and in which mode.
 */
#include "input/robot_evaluator.h"

#include <cstdlib>

#include "core/seat_hand.h"
#include "core/tiles.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr long kMeldValue = 1000;
constexpr long kMostMelds = 5;
// Starting best value for the discard choice and for a chi. Negated, it is the opening cost that
// any cheaper meld undercuts.
constexpr long kNoValue = -20000;
constexpr long kClaimGain = 150;
constexpr long kGangFloor = -100;

// Which melds a rank can start, as a mask: the run ending at it (1), the run around it (2),
// the run starting at it (4), three of it (8).
constexpr int kRunEnding = 1;
constexpr int kRunAround = 2;
constexpr int kRunStarting = 4;
constexpr int kPung = 8;

// Adds to a 16-bit value; an overflow raises.
void Add(int16_t& value, long amount) {
  value = ToInt16(value + amount);
}

using SuitCounts = Checked<int16_t, 1, 9>;

// How connected rank i of the suit is, counting its neighbours in a numbered suit.
long Connectedness(const SuitCounts& count, long suit, long i) {
  // Example: counts 1, 1, 2, 0, 1 on ranks 3 to 7 give rank 5 the score 3*2 + 1 + 2*1 + 2*0 + 1 =
  // 10. Honours count only their own tiles.
  long score = 3L * count[i];
  if (suit == 0) return score;
  if (i > 2) score += count[i - 2];
  if (i > 1) score += 2L * count[i - 1];
  if (i < 9) score += 2L * count[i + 1];
  if (i < 8) score += count[i + 2];
  return score;
}

int MeldsStartingAt(const SuitCounts& count, long suit, long i) {
  int mask = 0;
  if (suit > 0) {
    if (i > 2 && count[i - 2] > 0 && count[i - 1] > 0) mask += kRunEnding;
    if (i > 1 && i < 9 && count[i - 1] > 0 && count[i + 1] > 0) mask += kRunAround;
    if (i < 8 && count[i + 1] > 0 && count[i + 2] > 0) mask += kRunStarting;
  }
  if (count[i] > 2) mask += kPung;
  return mask;
}

// What one leftover tile of rank j at distance d adds to a leftover of a numbered suit.
long NeighbourValue(long tiles, long d) {
  // With integer division one tile adds 15 at distance 0, 13 at 1, 4 at 2, 2 at 3 and 2 at 4, and
  // nothing beyond.
  if (d <= 1) return IntDiv(3L * tiles * (10 - d), 2);
  if (d == 2) return IntDiv(tiles * (10 - d), 2);
  if (d <= 4) return IntDiv(tiles * (10 - d), 3);
  return 0;
}

bool IsTwoFiveEight(long rank) {
  return rank == 2 || rank == 5 || rank == 8;
}

}  // namespace

long SuitIndexOf(long tile) {
  return BitToIndex(static_cast<uint8_t>(ModKeepSign(IntDiv(tile, 16), 16)));
}

void HandEvaluator::CountHandTiles() {
  OwnTileCount.Fill(0);
  MeldUsed.Fill(0);
  for (long k = own_.handStart; k <= own_.handStart + own_.handCount - 1L; ++k) {
    int16_t& value = own_.mj[k].value;
    value = static_cast<int16_t>(value & 0xFF);
    const long suit = SuitIndexOf(value);
    const long rank = ModKeepSign(value, 16);
    if (suit >= 0 && suit <= 3 && rank >= 1 && rank <= 9) {
      int16_t& cell = OwnTileCount(suit, rank);
      cell = ToInt16(cell + 1L);
    }
  }
}

bool HandEvaluator::TakeOutOneMeld(long suit, int16_t mode, int16_t& result) {
  SuitCounts& count = OwnTileCount.Row(suit);
  SuitCounts& score = RankScore.Row(suit);
  score.Fill(0);
  long candidate = 0;
  int mask = 0;
  // Picks the rank with the lowest positive score that can start a meld. A rank that starts none
  // is zeroed and skipped, and ties keep the lower rank.
  for (long i = 1; i <= 9; ++i) {
    if (count[i] <= 0) continue;
    score[i] = ToInt16(Connectedness(count, suit, i));
    const int k = MeldsStartingAt(count, suit, i);
    if (k == 0) score[i] = 0;
    if (score[i] > 0 && (candidate == 0 || score[i] < score[candidate])) {
      candidate = i;
      mask = k;
    }
  }
  if (candidate == 0) return false;

  // The meld whose other tiles are the least connected; on equal costs the earlier one.
  const long i = candidate;
  long cost = -kNoValue;
  long first = 0;
  bool pung = false;
  auto consider = [&](int bit, long meldCost, long meldFirst) {
    if ((mask & bit) == 0 || meldCost >= cost) return;
    cost = meldCost;
    first = meldFirst;
    pung = bit == kPung;
  };
  // A pung's other two tiles share the candidate's rank, so its cost is twice the candidate's
  // score.
  consider(kPung, 2L * score[i], i);
  if (i < 8) consider(kRunStarting, long{score[i + 1]} + score[i + 2], i);
  if (i > 1 && i < 9) consider(kRunAround, long{score[i - 1]} + score[i + 1], i - 1);
  if (i > 2) consider(kRunEnding, long{score[i - 2]} + score[i - 1], i - 2);
  if (first == 0) return false;

  for (long n = 0; n < 3; ++n) {
    const long rank = pung ? i : first + n;
    count[rank] = ToInt16(count[rank] - 1L);
    int16_t& used = MeldUsed(suit, rank);
    used = ToInt16(used + 1L);
  }
  if (mode != kLeftoversOnly) Add(result, kMeldValue);
  return true;
}

void HandEvaluator::ScoreHonourLeftovers(int16_t& result) {
  const SuitCounts& count = OwnTileCount.Row(0);
  // Honours score only ranks 1..7. Example: a lone honour seen twice adds -100 - 4 = -104.
  for (long i = 1; i <= 7; ++i) {
    if (count[i] <= 0) continue;
    Add(result, count[i] == 1 ? -100 : -30);
    Add(result, -2L * seen_(0, i));
    Add(result, 50L * MeldUsed(0, i));
  }
}

void HandEvaluator::ScoreNumberedLeftovers(long suit, int16_t& result) {
  const SuitCounts& count = OwnTileCount.Row(suit);
  const SuitCounts& used = MeldUsed.Row(suit);
  const bool pairOfTwoFiveEight = count[2] >= 2 || count[5] >= 2 || count[8] >= 2;
  const long twoFiveEight = long{count[2]} + count[5] + count[8];
  // Example: a lone unseen 5 with nothing else left scores -60 + 10 + 8 + 4 + 15 = -23, the 15
  // being its own neighbour value at distance 0.
  for (long i = 1; i <= 9; ++i) {
    if (count[i] <= 0) continue;
    Add(result, -60L - 2L * seen_(suit, i));
    if (IsTwoFiveEight(i)) {
      Add(result, pairOfTwoFiveEight ? 54 : 10);
      if (twoFiveEight < 2) Add(result, 8);
    }
    Add(result, 4L - std::labs(i - 5));
    for (long j = 1; j <= 9; ++j) {
      const long d = std::labs(i - j);
      if (count[j] > 0) Add(result, NeighbourValue(count[j], d));
      // Melded tiles within two ranks also add: one melded tile adds 5 at the same rank and 4 at
      // distance 1 or 2.
      if (used[j] > 0 && d < 3) Add(result, IntDiv(long{used[j]} * (10 - d), 2));
    }
  }
}

int16_t HandEvaluator::EvaluateSuit(int16_t mode, uint8_t tile) {
  const long suit = SuitIndexOf(tile);
  const long rank = ModKeepSign(tile, 16);
  int16_t result = 0;
  // Takes one tile of that rank out before melds are sought, so the suit is valued as if that tile
  // were discarded.
  if (mode == kWithoutTile) OwnTileCount(suit, rank) = ToInt16(OwnTileCount(suit, rank) - 1L);
  for (long round = 0; round < kMostMelds; ++round)
    if (!TakeOutOneMeld(suit, mode, result)) break;
  if (suit == 0)
    ScoreHonourLeftovers(result);
  else
    ScoreNumberedLeftovers(suit, result);
  // Puts the tile back, but the melds stay removed, so the counts still need a fresh
  // CountHandTiles.
  if (mode == kWithoutTile) OwnTileCount(suit, rank) = ToInt16(OwnTileCount(suit, rank) + 1L);
  return result;
}

int16_t HandEvaluator::ChooseDiscard() {
  const long last = own_.handStart + own_.handCount - 1L;
  long best = kNoValue;
  long choice = last;
  for (long i = own_.handStart; i <= last; ++i) {
    const long tileSuit = SuitIndexOf(own_.mj[i].value);
    int16_t total = 0;
    // Suits other than the candidate's are valued whole. The code passed has PowerOfTwo(k) in the
    // suit digit and rank 1, and only its suit is read.
    for (long k = 0; k <= 3; ++k) {
      if (k == tileSuit) continue;
      CountHandTiles();
      Add(total, EvaluateSuit(kAsCounted, static_cast<uint8_t>(PowerOfTwo(ToInt16(k)) * 16 + 1)));
    }
    CountHandTiles();
    Add(total, EvaluateSuit(kWithoutTile, ToByte(own_.mj[i].value)));
    // If no total exceeds -20000, the last slot's tile is returned.
    if (total > best) {
      best = total;
      choice = i;
    }
  }
  return own_.mj[choice].value;
}

int16_t HandEvaluator::FirstConcealedSlotOr(int16_t code) const {
  for (long k = own_.handStart; k <= own_.handStart + own_.handCount - 1L; ++k)
    if (own_.mj[k].value == code) return static_cast<int16_t>(k);
  return code;
}

// The best of the three runs the offered tile can join, partners taken out of the hand.
int16_t HandEvaluator::ChiValue(uint8_t tile, long suit, long rank) {
  struct Partners {
    long low, high;
    bool possible;
  };
  // Example: for an offered rank 3 the partner pairs are 1-2, 2-4 and 4-5; for rank 1 only 2-3 is
  // possible.
  const Partners options[] = {{rank - 2, rank - 1, rank > 2},
                              {rank - 1, rank + 1, rank > 1 && rank < 9},
                              {rank + 1, rank + 2, rank < 8}};
  long value = kNoValue;
  for (const Partners& p : options) {
    CountHandTiles();
    if (!p.possible) continue;
    SuitCounts& count = OwnTileCount.Row(suit);
    if (count[p.low] < 1 || count[p.high] < 1) continue;
    count[p.low] = ToInt16(count[p.low] - 1L);
    count[p.high] = ToInt16(count[p.high] - 1L);
    // The offered tile never enters the counts; the finished run is credited by the 1000 added
    // next.
    int16_t v = EvaluateSuit(kAfterChi, tile);
    Add(v, kMeldValue);
    if (v > value) {
      value = v;
      ClaimPartner1 = ToInt16(tile + (p.low - rank));
      ClaimPartner2 = ToInt16(tile + (p.high - rank));
    }
  }
  ClaimPartner1 = FirstConcealedSlotOr(ClaimPartner1);
  ClaimPartner2 = FirstConcealedSlotOr(ClaimPartner2);
  return static_cast<int16_t>(value);
}

int16_t HandEvaluator::PengValue(uint8_t tile, long suit, long rank) {
  CountHandTiles();
  int16_t& pair = OwnTileCount(suit, rank);
  pair = ToInt16(pair - 2L);
  ClaimPartner1 = ToInt16(PowerOfTwo(ToInt16(suit)) * 16L + rank);
  if (pair < 0) throw ClientError("a peng was weighed on a hand without the pair");
  int16_t v = EvaluateSuit(kAfterPeng, tile);
  Add(v, kMeldValue);
  return v;
}

bool HandEvaluator::ShouldClaim(int16_t kind, uint8_t tile) {
  ClaimPartner1 = 0;
  ClaimPartner2 = 0;
  const long suit = SuitIndexOf(tile);
  const long rank = ModKeepSign(tile, 16);
  const int16_t after = kind == kChi ? ChiValue(tile, suit, rank) : PengValue(tile, suit, rank);
  // ChiValue and PengValue leave the counts altered, so the value before the claim starts from a
  // fresh count.
  CountHandTiles();
  const int16_t before = EvaluateSuit(kAsCounted, tile);
  // Example: after 1210 and before 1000 differ by 210, above 150, so the claim is taken; a
  // difference of exactly 150 is not.
  return ToInt16(long{after} - before) > kClaimGain;
}

bool HandEvaluator::ShouldGang() {
  int16_t sum = 0;
  // Each suit is valued in leftover-only mode from a fresh count. Example: with every tile melded
  // except one unseen lone honour, the sum is exactly -100 and the kong is declined.
  for (long k = 0; k <= 3; ++k) {
    CountHandTiles();
    Add(sum, EvaluateSuit(kLeftoversOnly, static_cast<uint8_t>(PowerOfTwo(ToInt16(k)) * 16 + 1)));
  }
  return sum > kGangFloor;
}

}  // namespace varlemo
