#include "hand_mode/hu_checker.h"

#include <array>

namespace stub::hand {
namespace {

// The 34 kinds of suit and honour tiles: dots, characters, bamboo (9 each), then honours.
constexpr int kKinds = 34;
using Counts = std::array<int, kKinds>;

int KindOf(Tile t) {
  switch (SuitOf(t)) {
    case 8:
      return RankOf(t) - 1;
    case 4:
      return 9 + RankOf(t) - 1;
    case 2:
      return 18 + RankOf(t) - 1;
    default:
      return 27 + RankOf(t) - 1;
  }
}

// The rank (1..9) of a suited kind, 0 for an honour.
int SuitedRank(int kind) {
  return kind < 27 ? kind % 9 + 1 : 0;
}

// Takes `want` tiles of a kind, real ones first and wild tiles for the rest; false when
// there are not enough of both. `used` records what was taken so it can be given back.
bool Take(Counts& c, int& wilds, int kind, int want, std::array<int, 2>& used) {
  const int real = std::min(c[kind], want);
  if (want - real > wilds) return false;
  c[kind] -= real;
  wilds -= want - real;
  used = {real, want - real};
  return true;
}
void Give(Counts& c, int& wilds, int kind, const std::array<int, 2>& used) {
  c[kind] += used[0];
  wilds += used[1];
}

// Sets and at most one pair from what is left, the lowest kind first: that kind must open
// a set or the pair, and in a run it can only stand first, or later with wild tiles below.
bool Sets(Counts& c, int& wilds, bool pairLeft) {
  int first = 0;
  while (first < kKinds && c[first] == 0) ++first;
  if (first == kKinds) return wilds % 3 == (pairLeft ? 2 : 0);

  std::array<int, 2> used{};
  // Three of a kind.
  if (Take(c, wilds, first, 3, used)) {
    const bool ok = Sets(c, wilds, pairLeft);
    Give(c, wilds, first, used);
    if (ok) return true;
  }
  // The pair.
  if (pairLeft && Take(c, wilds, first, 2, used)) {
    const bool ok = Sets(c, wilds, false);
    Give(c, wilds, first, used);
    if (ok) return true;
  }
  // Runs holding this kind at place 0, 1 or 2; places below it are wild tiles.
  const int rank = SuitedRank(first);
  for (int place = 0; rank != 0 && place < 3; ++place) {
    const int low = rank - place;
    if (low < 1 || low + 2 > 9) continue;
    if (place > wilds) break;
    int spare = wilds - place;  // wild tiles left after those below this kind
    --c[first];
    std::array<int, 2> above[2]{};
    bool ok = true;
    int took = 0;
    for (int k = 1; k <= 2 - place && ok; ++k) {
      ok = Take(c, spare, first + k, 1, above[k - 1]);
      if (ok) ++took;
    }
    if (ok) {
      int rest = spare;
      ok = Sets(c, rest, pairLeft);
    }
    for (int k = took; k >= 1; --k) Give(c, spare, first + k, above[k - 1]);
    ++c[first];
    if (ok) return true;
  }
  return false;
}

bool SevenPairs(const Counts& c, int wilds) {
  int singles = 0;
  for (int n : c) singles += n % 2;
  return singles <= wilds && (wilds - singles) % 2 == 0;
}

}  // namespace

bool IsWinningHand(const std::vector<Tile>& concealed, Tile wild) {
  if (concealed.size() % 3 != 2) return false;
  Counts c{};
  int wilds = 0;
  for (Tile t : concealed) {
    if (!IsHonour(t) && !IsSuited(t)) return false;
    if (t == wild)
      ++wilds;
    else
      ++c[KindOf(t)];
  }
  if (concealed.size() == 14 && SevenPairs(c, wilds)) return true;
  return Sets(c, wilds, true);
}

}  // namespace stub::hand
