#include "core/tiles.h"
#include "dispatch/command_groups.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "play/hand_result.h"
#include "play/hand_reveal.h"

namespace varlemo {
namespace {

constexpr long kWallTilesOffset = 16;
constexpr long kWallTiles = 5;
constexpr long kRowsOffset = 16;
constexpr long kPayloadRows = 49;
constexpr int16_t kTalliesPerHand = 4;

// The wall tiles still to come, from the hand's first reveal that names any: the first two
// at the wall tail (the next replacement tile and the one after it in the tail's order), the
// rest at the wall head, so that they can be turned face up after the win.
void StoreWallReveal(Client& client) {
  HandState& h = client.state.hand;
  for (long k = 0; k < kWallTiles; ++k) {
    h.WallRevealTiles[k] = client.link.RawPacket[kWallTilesOffset + k];
    if (h.WallRevealTiles[k] != 0) ++h.WallRevealCount;
  }
  h.WallRevealImages[0] = h.MJFIRST;
  h.WallRevealImages[1] = ToInt16(h.MJFIRST % 2 == 0 ? ModKeepSign(h.MJFIRST + 1L, 144)
                                                     : ModKeepSign(h.MJFIRST + 141L, 144));
  if (h.WallRevealCount >= 3)
    for (long k = 2; k < h.WallRevealCount; ++k)
      h.WallRevealImages[k] = ToInt16(ModKeepSign(h.MJPOINT + k - 2, 144));
}

// Command 15: four tiles of one seat's concealed hand, and with the first packet of the hand
// the wall tiles that were still to come.
void OnShowHand(Client& client, MsgInfo& rinfo) {
  rinfo.seat &= 15;
  ShowAllHands(client, rinfo.seat,
               {rinfo.value[0], rinfo.value[1], rinfo.value[2], rinfo.value[3]});
  if (client.state.hand.WallRevealCount != 0) return;
  StoreWallReveal(client);
}

// Command 17: one seat's result rows; the fourth of a hand shows the result sheet.
void OnHandResult(Client& client, MsgInfo& rinfo) {
  TableState& s = client.state;
  rinfo.seat &= 15;
  const long pos = RelPosOf(s.custom[0].seat, rinfo.seat);
  s.results.HandResult(pos, 0) = rinfo.value[1];
  s.results.HandResult(pos, 1) = rinfo.value[3];
  s.results.TaxApplied = Flag16(rinfo.value[2] == 0);
  s.results.TallyCount = ToInt16(s.results.TallyCount + 1L);
  for (long k = 0; k < kPayloadRows; ++k)
    s.results.HandResult(pos, k + 2) = client.link.RawPacket[kRowsOffset + k];
  if (s.results.TallyCount != kTalliesPerHand) return;
  s.results.TallyCount = 0;
  ShowHandResult(client);
}

}  // namespace

void AddResultCommands(CommandTable& table) {
  table.Add(CmdShowHand, OnShowHand);
  table.Add(CmdHandResult, OnHandResult);
}

}  // namespace varlemo
