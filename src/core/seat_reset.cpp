/*
 * Clears the per-hand state between hands. ResetHand works on the tile images, tile sizes and slot
 * codes the table shows. ResetSeats first runs ResetSeatRecords, which returns each of the four
 * seat records to its start, then ResetHandLists, which empties the per-hand lists and counters.
 * ResetSeatRecords leaves each slot's value as it is, so the tile codes survive unless ResetHand
 * runs.
 */
#include "core/seat_reset.h"

#include "core/table_core.h"
#include "core/tile_sizes.h"

namespace varlemo {
namespace {

void ResetSeatRecords(TableState& s) {
  for (long pos = 0; pos <= 3; ++pos) {
    SeatHand& seat = s.custom[pos];
    seat.score = 0;
    seat.dealer = 0;
    for (MjCard& slot : seat.mj) {
      slot.typ = TypNone;
      // -1 lies outside the tile images 0..143, so after the reset no slot points at an image.
      slot.ind = -1;
    }
    seat.handStart = 4;
    seat.handCount = 0;
    seat.quenzCount = 0;
    seat.redKongCount = 0;
    seat.quenzKongCount = 0;
    seat.meldPos = pos == 0 ? 3 : 4;
    s.results.Tallies[pos].fans.middleWait = 0;
    s.results.HandScore[pos] = 0;
    s.seating.SeatNames[pos].clear();
  }
  s.hand.WildTile = -1;
  s.hand.DrawFromHead = kTrue;
  s.hand.MustDiscard = kFalse;
  s.seating.SeatPacketCount = 0;
}

void ResetHandLists(TableState& s) {
  // Only positions 1..3: the own seat's row of revealed tiles is left as it is.
  for (long pos = 1; pos <= 3; ++pos) s.hand.RevealedTiles.Row(pos).Fill(0);
  s.hand.RightDiscards.Fill(0);
  s.hand.RightDiscardCount = 0;
  s.hand.SpecialGangImages.Fill(0);
  s.hand.WinnerPos = -1;
  s.results.SettleCount = 0;
  s.results.SettlementBooked.Fill(0);
  s.login.GameRunning = kFalse;
}

}  // namespace

void ResetHand(TableCore& client) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  s.hand.LastDiscardImage = -1;
  s.hand.BlinkImage = -1;
  SetBaseTileSizes(s);
  // All 144 tile images lose their picture as well as being hidden, so none shows a tile from the
  // last hand when it is made visible again.
  for (long i = 0; i <= 143; ++i) {
    Control& tile = ui.MJ_Image(i);
    tile.Visible = false;
    tile.picture = Picture{};
  }
  for (long pos = 0; pos <= 3; ++pos)
    for (MjCard& slot : s.custom[pos].mj) slot.value = 0;
  client.tablePorts.withdrawClaimButtons();
  s.hand.RevealedFlowers.Fill(0);
  s.seating.SeatNames.Fill("");
  ui.QZ_Image.Visible = false;
  // A watcher keeps the dealer wind of the hand being watched.
  if (s.login.WatchMode == 0) ui.Zhuang.Caption.clear();
}

void ResetSeats(TableCore& client) {
  ResetSeatRecords(client.state);
  ResetHandLists(client.state);
}

}  // namespace varlemo
