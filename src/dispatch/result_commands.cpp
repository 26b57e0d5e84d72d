#include "core/tiles.h"
#include "dispatch/server_handlers.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "play/hand_result.h"
#include "play/hand_reveal.h"

namespace varlemo {
namespace {

constexpr int16_t kTalliesPerHand = 4;

// The wall tiles still to come, from the hand's first reveal that names any: the first two
// at the wall tail (the next replacement tile and the one after it in the tail's order), the
// rest at the wall head, so that they can be turned face up after the win.
void StoreWallReveal(Client& client, const incoming::ShowHand& reveal) {
  HandState& h = client.state.hand;
  for (long k = 0; k < static_cast<long>(reveal.wallTiles.size()); ++k) {
    h.WallRevealTiles[k] = reveal.wallTiles[static_cast<size_t>(k)];
    if (h.WallRevealTiles[k] != 0) ++h.WallRevealCount;
  }
  h.WallRevealImages[0] = h.MJFIRST;
  h.WallRevealImages[1] = ToInt16(h.MJFIRST % 2 == 0 ? ModKeepSign(h.MJFIRST + 1L, 144)
                                                     : ModKeepSign(h.MJFIRST + 141L, 144));
  if (h.WallRevealCount >= 3)
    for (long k = 2; k < h.WallRevealCount; ++k)
      h.WallRevealImages[k] = ToInt16(ModKeepSign(h.MJPOINT + k - 2, 144));
}

}  // namespace

// Command 15: four tiles of one seat's concealed hand, and with the first packet of the hand
// the wall tiles that were still to come.
void OnShowHand(Client& client, const incoming::ShowHand& reveal) {
  ShowAllHands(client, reveal.seat, reveal.tiles);
  if (client.state.hand.WallRevealCount != 0) return;
  StoreWallReveal(client, reveal);
}

// Command 17: one seat's final tally; the fourth of a hand shows the result sheet.
void OnHandResult(Client& client, const incoming::HandResult& result) {
  TableState& s = client.state;
  const long pos = RelPosOf(s.custom[0].seat, result.seat);
  s.results.Tallies[pos] = result;
  s.results.TaxApplied = Flag16(result.taxed);
  s.results.TallyCount = ToInt16(s.results.TallyCount + 1L);
  if (s.results.TallyCount != kTalliesPerHand) return;
  s.results.TallyCount = 0;
  ShowHandResult(client);
}

}  // namespace varlemo
