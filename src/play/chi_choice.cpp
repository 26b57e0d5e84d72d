#include "play/chi_choice.h"

#include <array>

#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "link/client.h"
#include "play/choice_display.h"
#include "play/claim_senders.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {
namespace {

constexpr long kChiButton = 0;
constexpr long kPengButton = 1;

// The standing sizes the choice sets, the opposite seat's one pixel wider than its hand's.
constexpr TileSize kChoiceStandingTiles[4] = {
    kStandingTiles[0], kStandingTiles[1], {37, 50}, kStandingTiles[3]};

// The wild tiles at the start of the sorted concealed row.
int16_t LeadingWildTiles(const SeatHand& own, int16_t wildTile) {
  int16_t n = 0;
  for (long i = own.handStart; i < own.handStart + own.handCount && own.mj[i].value == wildTile;
       ++i)
    ++n;
  return n;
}

// The sorted concealed tiles of one suit: how many of each rank, and the slot that holds the
// last tile of each rank.
struct SuitRun {
  std::array<int, 10> count{};
  std::array<long, 10> lastSlot{};
};

// The run of the offered tile's suit, searched after the leading wild tiles; false when the
// hand holds no tile of that suit.
bool FindSuitRun(const SeatHand& own, int16_t tile, SuitRun& run) {
  const long last = own.handStart + own.handCount - 1;
  const int suit = TileSuitBits(tile);
  long start = -1;
  for (long i = own.handStart + own.quenzCount; i <= last && start < 0; ++i)
    if (TileSuitBits(own.mj[i].value) == suit) start = i;
  if (start < 0) return false;
  long finish = start;
  while (finish < last && TileSuitBits(own.mj[finish + 1].value) == suit) ++finish;
  for (long i = start; i <= finish; ++i) {
    const int rank = TileRank(own.mj[i].value);
    if (rank >= 1 && rank <= 9) ++run.count[static_cast<size_t>(rank)];
  }
  int cumulative = 0;
  for (int r = 1; r <= 9; ++r) {
    cumulative += run.count[static_cast<size_t>(r)];
    run.lastSlot[static_cast<size_t>(r)] = start + cumulative - 1;
  }
  return true;
}

// Appends the pairs that make a run with rank r to ChiOptions; returns how many entries.
int FindChiPairs(const SuitRun& run, int r, ClaimOffer& claim) {
  const auto has = [&](int rank) {
    return rank >= 1 && rank <= 9 && run.count[static_cast<size_t>(rank)] > 0;
  };
  const auto slot = [&](int rank) {
    return static_cast<int16_t>(run.lastSlot[static_cast<size_t>(rank)]);
  };
  int n = 0;
  const auto add = [&](int low, int high) {
    claim.ChiOptions[n] = slot(low);
    claim.ChiOptions[n + 1] = slot(high);
    n += 2;
  };
  if (r > 2 && has(r - 2) && has(r - 1)) add(r - 2, r - 1);
  if (r > 1 && r < 9 && has(r - 1) && has(r + 1)) add(r - 1, r + 1);
  if (r < 8 && has(r + 1) && has(r + 2)) add(r + 1, r + 2);
  return n;
}

// Shows each option as a pair of thumbnails side by side over the peng button's Left, the
// first pair level with the chi button's top.
void ShowChiOptions(Client& client, int n) {
  const SeatHand& own = client.state.custom[0];
  WithdrawClaimButtons(client.windows.claimButtons, kPengButton);
  for (long i = 0; i < n; ++i)
    ShowChiThumbnail(client, client.windows.claimButtons, i,
                     own.mj[client.state.claim.ChiOptions[i]].value);
  StartChoiceCountdown(client);
}

}  // namespace

void ChooseChi(Client& client, int16_t tile) {
  TableState& s = client.state;
  SetTileSizes(s, kChoiceStandingTiles);
  SortHandTiles(client, 0, s.custom[0].handCount);
  SeatHand& own = s.custom[0];
  own.quenzCount = LeadingWildTiles(own, s.hand.WildTile);

  SuitRun run;
  const int n = FindSuitRun(own, tile, run) ? FindChiPairs(run, TileRank(tile), s.claim) : 0;
  if (n == 0) {
    SendPass(client);
  } else if (n == 2) {
    HideClaimButton(client.windows.claimButtons, kChiButton);
    SendChi(client, s.claim.ChiOptions[0], s.claim.ChiOptions[1]);
  } else {
    ShowChiOptions(client, n);
  }
}

}  // namespace varlemo
