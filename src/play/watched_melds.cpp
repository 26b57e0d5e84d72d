/*
 * Lays out melds claimed on a watched table. A chi or peng gets its slots from TakeChiPengSlots. A
 * kong copies the three records starting at handStart into meldPos - 2 .. meldPos. Each meld tile
 * is then moved to WatchedMeldPlace, given its face and stacked by seat. A claimed discard leaves
 * its river by resetting the discarder's cursor to the recorded LastDiscardX and LastDiscardY.
 * meldPos grows by three per meld. A kong also shrinks the concealed range from its start and
 * clears DrawFromHead, so the next single draw comes from the wall tail. RestackWatchedColumn then
 * reorders a side seat's concealed images.
 */
#include "play/watched_melds.h"

#include "core/table_scale.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "platform/int_math.h"
#include "play/claim_results.h"
#include "play/hand_line.h"
#include "play/meld_geometry.h"
#include "protocol/commands.h"

namespace varlemo {
namespace {

// Design pixels, scaled by ScaledY, that a kong's fourth tile is raised by.
constexpr double kRaise = 18;

Control& SlotImage(TableCore& client, long pos, long slot) {
  return client.ui.MJ_Image(client.state.custom[pos].mj[slot].ind);
}

// The claimed discard leaves its river: the discarder's next tile takes its place.
void TakeDiscardBack(TableState& s) {
  HandState& h = s.hand;
  SeatHand& discarder = s.custom[h.LastDiscardPos];
  discarder.riverX = h.LastDiscardX;
  discarder.riverY = h.LastDiscardY;
  // The right river also keeps a count used by RestackRightRiver, so the count drops along with
  // the cursor.
  if (h.LastDiscardPos == 3) h.RightDiscardCount = ToInt16(h.RightDiscardCount - 1L);
}

// A meld tile lies over what came before it on the own and left seats, under it on the
// right seat; the opposite row keeps its order.
void StackMeldTile(Control& image, long pos) {
  // Seat 2 matches neither test and keeps its order.
  if (pos == 0 || pos == 1) image.BringToFront();
  if (pos == 3) image.SendToBack();
}

// The last concealed tile of another seat stands where the watched deal stands that slot,
// at the standing width of the seat.
void StandLastConcealedInLine(Client& client, long pos) {
  TableState& s = client.state;
  const SeatHand& seat = s.custom[pos];
  const long last = seat.handStart + seat.handCount - 1L;
  // The standing width is passed explicitly because TileWidth(pos) holds the meld size at this
  // point.
  const TilePlace place = HandSlotPlace(s, pos, last, StoredX(s, kStandingTiles[pos].width));
  SlotImage(client, pos, last).Move(place.left, place.top);
}

}  // namespace

TilePlace WatchedMeldPlace(const TableState& s, long pos, long slot) {
  // For the watched seat with handX 100, a lying width of 45 and a scaled gap of 2, slot 3 lies at
  // 100 + 3 x 43 = 229.
  if (pos != 0) return MeldSlotPlace(s, pos, slot);
  const SeatHand& seat = s.custom[0];
  return {seat.handX + slot * (s.hand.TileWidth[0] - ScaledX(s, 2)),
          static_cast<double>(seat.handY)};
}

void LayWatchedChiPeng(Client& client, long pos, int16_t action, const ClaimTiles& tiles) {
  TableState& s = client.state;
  // Done before the slots are taken, while LastDiscardPos still names the discarder.
  TakeDiscardBack(s);
  SeatHand& seat = s.custom[pos];
  // meldPos is read before TakeChiPengSlots, because the three meld slots end at this value.
  const long mp = seat.meldPos;
  TakeChiPengSlots(seat, action, tiles, s.hand.LastDiscardImage);
  for (long j = 0; j <= 2; ++j) {
    const long slot = mp - 2 + j;
    Control& image = SlotImage(client, pos, slot);
    const TilePlace place = WatchedMeldPlace(s, pos, slot);
    image.Move(place.left, place.top, s.hand.TileWidth[pos], s.hand.TileHeight[pos]);
    ShowTilePicture(client, seat.mj[slot].ind,
                    static_cast<int16_t>(MeldFace(tiles[static_cast<size_t>(j)], pos)));
    StackMeldTile(image, pos);
  }
  seat.meldPos = ToInt16(mp + 3);
  if (pos != 0) StandLastConcealedInLine(client, pos);
}

void LayWatchedKong(Client& client, long pos, int16_t action, const ClaimTiles& tiles) {
  TableState& s = client.state;
  HandState& h = s.hand;
  // Makes jiepaiWatched take the replacement draw from the wall tail.
  h.DrawFromHead = kFalse;
  const bool concealed = action == ActAnGang;
  if (!concealed) TakeDiscardBack(s);
  SeatHand& seat = s.custom[pos];
  const long mp = seat.meldPos, hs = seat.handStart, hc = seat.handCount;
  // The three lowest concealed records become the meld, so they must be copied before handStart
  // moves past them.
  seat.mj[mp] = seat.mj[hs];
  seat.mj[mp - 1] = seat.mj[hs + 1];
  seat.mj[mp - 2] = seat.mj[hs + 2];
  // For a concealed kong the fourth tile is the last concealed image; for an exposed kong it is
  // the claimed discard already held in LastDiscardImage.
  if (concealed) h.LastDiscardImage = seat.mj[hs + hc - 1].ind;
  Control& fourth = client.ui.MJ_Image(h.LastDiscardImage);
  fourth.BringToFront();
  seat.handCount = ToInt16(hc - 3);
  // With hs 0 and hc 14, the hand becomes slots 3 onward with 11 tiles, and a concealed kong drops
  // to 10 below.
  seat.handStart = ToInt16(hs + 3);
  const double width = h.TileWidth[pos], height = h.TileHeight[pos];
  for (long slot = mp - 2; slot <= mp; ++slot) {
    SlotImage(client, pos, slot).Height = height;
    SlotImage(client, pos, slot).Width = width;
  }
  fourth.Height = height;
  fourth.Width = width;
  // Another seat's concealed kong lies face down; the watched seat's shows the kong's tile.
  const bool faceDown = concealed && pos != 0;
  for (long i = 2; i >= 0; --i) {
    const long slot = mp - i;
    const TilePlace place = WatchedMeldPlace(s, pos, slot);
    Control& image = SlotImage(client, pos, slot);
    image.Move(place.left, place.top);
    // Another seat's concealed kong shows backs. The watched seat shows tiles[2] on all three
    // tiles. Other seats show tiles[0] to tiles[2] in slot order.
    const long face = faceDown   ? LyingBackFace(pos)
                      : pos == 0 ? MeldFace(tiles[2], 0)
                                 : MeldFace(tiles[static_cast<size_t>(2 - i)], pos);
    ShowTilePicture(client, seat.mj[slot].ind, static_cast<int16_t>(face));
    if (pos == 1) image.BringToFront();
    if (pos == 3) image.SendToBack();
  }
  const Control& middle = SlotImage(client, pos, mp - 1);
  const double raisedTop = seat.handY - ScaledY(s, kRaise);
  switch (pos) {
    case 0:
      fourth.Move(middle.Left, raisedTop);
      break;
    case 2:
      // Seat 2 places the fourth tile from handX at TileWidth(2) per slot, not from the middle
      // tile.
      fourth.Move(seat.handX - (mp - 1) * h.TileWidth[2], raisedTop);
      break;
    default:
      fourth.Move(middle.Left, middle.Top - ScaledY(s, kRaise));
      fourth.BringToFront();
      break;
  }
  ShowTilePicture(client, h.LastDiscardImage,
                  static_cast<int16_t>(faceDown ? LyingBackFace(pos) : MeldFace(tiles[2], pos)));
  // A concealed kong's fourth tile also came from the hand, so the count loses one more.
  if (concealed) seat.handCount = ToInt16(seat.handCount - 1L);
  seat.meldPos = ToInt16(mp + 3);
}

void RestackWatchedColumn(TableCore& client, long pos) {
  // Only the side seats' columns overlap, so only seats 1 and 3 are restacked.
  if (pos != 1 && pos != 3) return;
  const SeatHand& seat = client.state.custom[pos];
  const long first = seat.handStart, end = seat.handStart + seat.handCount;
  // All images are hidden first, then shown in slot order, so later slots end up over earlier ones
  // on seat 1 and under them on seat 3.
  for (long slot = first; slot < end; ++slot) SlotImage(client, pos, slot).Visible = false;
  for (long slot = first; slot < end; ++slot) {
    Control& image = SlotImage(client, pos, slot);
    image.Visible = true;
    if (pos == 1)
      image.BringToFront();
    else
      image.SendToBack();
  }
}

}  // namespace varlemo
