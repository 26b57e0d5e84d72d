/*
 * Turns the hands face up at the end of a hand, driven by a series of reveal packets. Each packet
 * for another seat appends its tiles after that seat's leading filled RevealedTiles entries and
 * lowers its handCount. So handCount counts the tiles still awaited. Only when all three other
 * seats reach zero are the hands shown. The own hand keeps its slots, and each other hand is sized
 * and sorted from its reveal count, with a winner's winning tile handled apart.
 */
#include "play/hand_reveal.h"

#include "core/table_core.h"
#include "core/table_scale.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr long kRevealSlots = 14;

void SetRevealedTileSizes(TableState& s) {
  SetTileSizes(s, kRevealedTiles);
}

// The face of a tile code in a view, the suit index from its suit bit (flowers included).
int16_t RevealFace(long view, long code) {
  return ToInt16(
      TileFace(view, BitToIndex(static_cast<uint8_t>(TileSuitBits(code))), TileRank(code)));
}

// Tiles revealed so far for the player: the leading filled slots.
long RevealedCount(const TableState& s, long pos) {
  long n = 0;
  while (n < kRevealSlots && s.hand.RevealedTiles(pos, n) != 0) ++n;
  return n;
}

void StoreRevealedTiles(TableState& s, long pos, const std::array<int16_t, 4>& value) {
  SeatHand& seat = s.custom[pos];
  long n = RevealedCount(s, pos);
  for (long i = 0; i <= 3; ++i) {
    if (seat.handCount <= 0) continue;
    // Packet entries are read from value[3] down, keeping only the low byte. Once handCount
    // reaches 0, the rest of the packet is dropped.
    const int16_t tile = static_cast<int16_t>(value[static_cast<size_t>(3 - i)] & 0xFF);
    s.hand.RevealedTiles(pos, n) = tile;
    seat.mj[seat.handStart + n].value = tile;
    --seat.handCount;
    ++n;
  }
}

void ShowOwnHand(TableCore& client) {
  TableState& s = client.state;
  const SeatHand& own = s.custom[0];
  const long first = own.handStart, last = own.handStart + own.handCount - 1;
  // Outside watch mode only the faces change. In watch mode the hand is sorted and resized, and no
  // face is set here.
  if (s.login.WatchMode == 0) {
    for (long k = first; k <= last; ++k)
      ShowTilePicture(client, own.mj[k].ind, RevealFace(0, own.mj[k].value));
    return;
  }
  SortHandTiles(client, 0, own.handCount);
  for (long k = first; k <= last; ++k) {
    Control& tile = client.ui.MJ_Image(own.mj[k].ind);
    tile.Width = s.hand.TileWidth[0];
    tile.Height = s.hand.TileHeight[0];
  }
}

// The discard that won the hand, face up beside the winner's revealed hand of c tiles.
void LayWinningDiscard(TableCore& client, long pos, long c) {
  TableState& s = client.state;
  const SeatHand& seat = s.custom[pos];
  Control& discard = client.ui.MJ_Image(s.hand.LastDiscardImage);
  ShowTilePicture(client, s.hand.LastDiscardImage, RevealFace(pos, s.hand.LastDiscardTile));
  const double width = s.hand.TileWidth[pos], height = s.hand.TileHeight[pos];
  if (pos == 2) {
    // The opposite seat places the discard from handX by slot count, 5 scaled pixels beyond the
    // last tile. The side seats place it from the last tile's image instead.
    discard.Move(seat.handX - (seat.handStart + c) * width - ScaledX(s, 5), seat.handY, width,
                 height);
    return;
  }
  const Control& last = client.ui.MJ_Image(seat.mj[seat.handStart + c - 1].ind);
  if (pos == 1) {
    discard.Move(last.Left - ScaledX(s, 5), last.Top + height - ScaledY(s, 13), width, height);
    discard.BringToFront();
  } else {
    discard.Move(last.Left - ScaledX(s, 5), last.Top - height + ScaledY(s, 13), width, height);
    discard.SendToBack();
  }
}

void ShowOtherHand(TableCore& client, long pos) {
  TableState& s = client.state;
  const SeatHand& seat = s.custom[pos];
  const long c = RevealedCount(s, pos);
  SetRevealedTileSizes(s);
  // A hand of 3n + 2 tiles holds the winning tile: a self-drawn win.
  const bool selfDrawnWinner = pos == s.hand.WinnerPos && ModKeepSign(c - 2, 3) == 0;
  if (selfDrawnWinner) {
    const MjCard& drawn = seat.mj[seat.handStart + c - 1];
    ShowTilePicture(client, drawn.ind, RevealFace(pos, drawn.value));
    SortHandTiles(client, static_cast<uint8_t>(pos), ToInt16(c - 1));
  } else {
    SortHandTiles(client, static_cast<uint8_t>(pos), ToInt16(c));
  }
  for (long k = seat.handStart; k < seat.handStart + c; ++k) {
    Control& tile = client.ui.MJ_Image(seat.mj[k].ind);
    tile.Width = s.hand.TileWidth[pos];
    tile.Height = s.hand.TileHeight[pos];
  }
  if (pos == s.hand.WinnerPos && !selfDrawnWinner) LayWinningDiscard(client, pos, c);
}

}  // namespace

void ShowAllHands(TableCore& client, uint8_t seat, const std::array<int16_t, 4>& value) {
  TableState& s = client.state;
  SetRevealedTileSizes(s);
  const long pos = RelPosOf(s.custom[0].seat, seat);
  if (pos == 0) return;
  StoreRevealedTiles(s, pos, value);
  for (long other = 1; other <= 3; ++other)
    if (s.custom[other].handCount != 0) return;
  ShowOwnHand(client);
  for (long other = 1; other <= 3; ++other) ShowOtherHand(client, other);
}

}  // namespace varlemo
