/*
 * Lays out a tile that a seat on a watched table sets aside alone, then restacks the side seats'
 * piles of such tiles. LayWatchedSingleKong moves the seat's last concealed tile record into the
 * first slot of its next meld group. It then hands the tile to PutOnPile for a red dragon or wild
 * tile, or to AddToPeng for any other tile, and shows its face. PutOnPile lists each piled tile in
 * SpecialGangImages, red dragons in entries 0..3 and wild tiles in 4..7. RestackLaidAsidePiles
 * reads those entries together with redKongCount and quenzKongCount to fix which image lies over
 * which.
 */
#include "play/watched_single_kong.h"

#include "core/table_scale.h"
#include "core/tiles.h"
#include "platform/int_math.h"
#include "play/watched_melds.h"

namespace varlemo {
namespace {

// The height of one pile step, taken through ScaledY, so the third tile of a pile (count 2) rises
// 2 * ScaledY(s, 18).
constexpr double kPileStep = 18;
constexpr double kOverlap = 17;
// Wild tiles take SpecialGangImages entries from 4 on, after the four red-dragon entries 0..3.
constexpr long kFirstWildEntry = 4;
constexpr long kPileSize = 4;

// Lays the tile on seat pos's pile of red dragons (wild = false) or wild tiles, over the
// `count` already there, and lists it unless it is the opposite seat's.
void PutOnPile(Client& client, long pos, Control& image, int16_t laid, bool wild, long count) {
  TableState& s = client.state;
  const SeatHand& seat = s.custom[pos];
  // A set holds four of a kind: a fifth would take the other pile's first entry.
  if (count >= kPileSize) ThrowIndexError("laid-aside pile", count, 0, kPileSize - 1);
  // The raise grows with the tiles already on the pile: count 0 leaves the tile on the hand line.
  const double raise = count * ScaledY(s, kPileStep);
  TilePlace place{static_cast<double>(seat.handX), seat.handY - raise};
  // A wild pile sits beside the red pile. For seat 0 it is one tile width right, less 2 pixels;
  // for seat 2 it is one width left. The side seats use their own column position, and seat 3
  // subtracts kOverlap unscaled.
  if (wild) switch (pos) {
      case 0:
        place.left = seat.handX + s.hand.TileWidth[0] - 2.0;
        break;
      case 1:
        place = {seat.handX - ScaledX(s, 5),
                 seat.handY + s.hand.TileHeight[1] - ScaledY(s, kOverlap) - raise};
        break;
      case 2:
        place.left = seat.handX - s.hand.TileWidth[2];
        break;
      default:
        place = {seat.handX - ScaledX(s, 15),
                 seat.handY - (s.hand.TileHeight[3] - kOverlap) - raise};
        break;
    }
  else if (pos == 3)
    place.left = seat.handX - ScaledX(s, 10);
  image.Move(place.left, place.top);
  // The left seat's pile tile goes behind the images already there; the right seat's goes in
  // front.
  if (pos == 1) image.SendToBack();
  if (pos == 3) image.BringToFront();
  // The entry is the pile's index plus its start, so a second wild tile (count 1) lands in entry
  // 5; seat 2 is never listed.
  if (pos != 2) s.hand.SpecialGangImages(pos, (wild ? kFirstWildEntry : 0) + count) = laid;
}

// The tile added to the seat's peng of it, over the peng's middle tile; false when the seat
// shows no such peng.
bool AddToPeng(Client& client, long pos, Control& image, int16_t tile) {
  TableState& s = client.state;
  const SeatHand& seat = s.custom[pos];
  // The loop visits the first slot of each finished group, from slot 1 for seat 0 and slot 2 for
  // the others, stopping at meldPos - 5. For seat 0 with one meld in slots 1..3, meldPos is 6, so
  // only i = 1 is tried.
  for (long i = pos == 0 ? 1 : 2; i <= seat.meldPos - 5; i += 3) {
    if (seat.mj[i].value != tile || seat.mj[i].typ != TypPeng) continue;
    const TilePlace middle = WatchedMeldPlace(s, pos, i + 1);
    switch (pos) {
      case 1:
        image.Move(middle.left, middle.top - ScaledY(s, kOverlap));
        break;
      case 3:
        // Seat 3 keeps the left edge the middle tile's image has now, rather than the computed
        // place.
        image.Move(client.ui.MJ_Image(seat.mj[i + 1].ind).Left, middle.top - ScaledY(s, kOverlap));
        break;
      default:
        // Seats 0 and 2 raise the tile one pile step above the hand line.
        image.Move(middle.left, seat.handY - ScaledY(s, kPileStep));
        break;
    }
    return true;
  }
  return false;
}

}  // namespace

void LayWatchedSingleKong(Client& client, long pos, const ClaimTiles& tiles) {
  TableState& s = client.state;
  HandState& h = s.hand;
  // The replacement for the set-aside tile comes from the wall tail.
  h.DrawFromHead = kFalse;
  SeatHand& seat = s.custom[pos];
  // The slot after the last meld takes the tile; meldPos is not advanced, so the next meld reuses
  // this slot.
  const long laidSlot = seat.meldPos - 2L;
  seat.mj[laidSlot] = seat.mj[seat.handStart + seat.handCount - 1L];
  const int16_t laid = seat.mj[laidSlot].ind;
  Control& image = client.ui.MJ_Image(laid);
  image.BringToFront();
  image.Height = h.TileHeight[pos];
  image.Width = h.TileWidth[pos];
  // The copied tile leaves the concealed count; its old slot keeps a stale record beyond
  // handCount.
  seat.handCount = ToInt16(seat.handCount - 1L);
  const int16_t tile = tiles[2];
  // The first red dragon is also copied into slot 0. RestackLaidAsidePiles tests slot 0's index to
  // decide whether to restack the red pile.
  if (tile == TileRedDragon && seat.redKongCount == 0) seat.mj[0] = seat.mj[laidSlot];
  const auto face = static_cast<int16_t>(MeldFace(tile, pos));
  if (TileSuitBits(tile) == SuitHonour && TileRank(tile) == 5) {
    PutOnPile(client, pos, image, laid, false, seat.redKongCount);
    seat.redKongCount = ToInt16(seat.redKongCount + 1L);
  } else if (tile == h.WildTile) {
    PutOnPile(client, pos, image, laid, true, seat.quenzKongCount);
    seat.quenzKongCount = ToInt16(seat.quenzKongCount + 1L);
  } else if (!AddToPeng(client, pos, image, tile)) {
    // With no matching peng, the tile keeps its place and its face is not changed, though it was
    // already resized and brought to front.
    return;
  }
  ShowTilePicture(client, laid, face);
}

void RestackLaidAsidePiles(TableCore& client, long pos) {
  const TableState& s = client.state;
  const SeatHand& seat = s.custom[pos];
  auto pile = [&](long entry) -> Control& {
    return client.ui.MJ_Image(s.hand.SpecialGangImages(pos, entry));
  };
  const long red = seat.redKongCount, wild = seat.quenzKongCount;
  if (pos == 1) {
    if (seat.mj[1].ind >= 0) client.ui.MJ_Image(seat.mj[1].ind).SendToBack();
    // Wild tiles from the second one on are brought forward, each over the one before; entry 4
    // keeps its place.
    for (long k = 1; k < wild; ++k) pile(kFirstWildEntry + k).BringToFront();
    if (seat.mj[0].ind >= 0) {
      // When slot 0 holds a red dragon, every red tile goes back first. Those from index `wild` on
      // then come forward. With red = 3 and wild = 1, entries 0..2 go back and 1..2 return in
      // front.
      for (long k = 0; k < red; ++k) pile(k).SendToBack();
      for (long k = wild; k < red; ++k) pile(k).BringToFront();
    }
  } else if (pos == 3) {
    for (long k = 0; k < wild; ++k) pile(kFirstWildEntry + k).BringToFront();
    // Red dragons are raised last, so they end above the wild tiles.
    for (long k = 0; k < red; ++k) pile(k).BringToFront();
  }
}

}  // namespace varlemo
