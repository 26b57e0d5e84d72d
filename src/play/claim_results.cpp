#include "play/claim_results.h"

#include "core/tiles.h"
#include "platform/int_math.h"
#include "play/meld_geometry.h"
#include "play/own_melds.h"
#include "play/own_row.h"
#include "protocol/commands.h"

namespace varlemo {
namespace {

Control& SlotImage(Client& client, long v, long slot) {
  return client.ui.MJ_Image(client.state.custom[v].mj[slot].ind);
}

// A kong or a tile laid out: the next draw is the replacement from the wall tail, and it
// leaves the last discard where it lies.
void NextDrawFromTail(HandState& hand) {
  hand.DrawFromHead = kFalse;
  hand.DiscardTaken = kTrue;
}

// A concealed kong of another seat is remembered with its fourth tile, so that its face can
// be shown once the hand is won.
void RememberHiddenKong(HandState& hand, long v, int16_t tile) {
  const long k = hand.HiddenGangCount;
  hand.HiddenGangImages[k] = hand.LastDiscardImage;
  hand.HiddenGangTiles[k] = tile;
  hand.HiddenGangPos[k] = static_cast<uint8_t>(v);
  hand.HiddenGangCount = ToByte(k + 1);
}

// The own record after a meld that took `handTiles` tiles out of the concealed row.
void AdvanceOwnRecord(SeatHand& own, long handTiles) {
  own.handCount = ToInt16(own.handCount - handTiles);
  own.handStart = ToInt16(own.handStart + 3L);
  own.meldPos = ToInt16(own.meldPos + 3L);
}

}  // namespace

void TakeChiPengSlots(SeatHand& seat, int16_t action, const ClaimTiles& tiles,
                      int16_t discardImage) {
  const long mp = seat.meldPos, hs = seat.handStart, hc = seat.handCount;
  seat.mj[mp - 2] = seat.mj[hs];
  seat.mj[mp - 1] = seat.mj[hs + 1];
  seat.mj[mp].ind = discardImage;
  if (action == ActPeng)
    for (long j = 0; j <= 2; ++j) {
      seat.mj[mp - 2 + j].typ = TypPeng;
      seat.mj[mp - 2 + j].value = tiles[static_cast<size_t>(j)];
    }
  seat.mj[hs + hc] = seat.mj[hs + 2];
  seat.handCount = ToInt16(hc - 2);
  seat.handStart = ToInt16(hs + 3);
}

void ChiPengResult(Client& client, long v, int16_t action, const ClaimTiles& tiles) {
  TableState& s = client.state;
  if (v == 0) {
    if (action == ActChi) {
      LayOwnChi(client, s.claim.ChiOptions[0], s.claim.ChiOptions[1], tiles);
      s.claim.ChiLockPending = kTrue;
    } else {
      LayOwnPeng(client, tiles);
    }
    AdvanceOwnRecord(s.custom[0], 2);
    return;
  }
  SeatHand& seat = s.custom[v];
  const long mp = seat.meldPos;
  TakeChiPengSlots(seat, action, tiles, s.hand.LastDiscardImage);
  for (long j = 0; j <= 2; ++j) {
    const long slot = mp - 2 + j;
    ShowTilePicture(client, seat.mj[slot].ind,
                    static_cast<int16_t>(MeldFace(tiles[static_cast<size_t>(j)], v)));
    PlaceMeldSlot(client, v, slot);
  }
  seat.meldPos = ToInt16(mp + 3);
  PlaceLastConcealedTile(client, v);
}

void KongResult(Client& client, long v, int16_t action, const ClaimTiles& tiles) {
  TableState& s = client.state;
  NextDrawFromTail(s.hand);
  SeatHand& seat = s.custom[v];
  const long mp = seat.meldPos, hs = seat.handStart, hc = seat.handCount;
  const bool concealed = action == ActAnGang;
  if (v != 0) {
    seat.mj[mp] = seat.mj[hs];
    seat.mj[mp - 1] = seat.mj[hs + 1];
    seat.mj[mp - 2] = seat.mj[hs + 2];
    // A concealed kong's fourth tile is the last of the row; an exposed one's the discard.
    if (concealed) {
      s.hand.LastDiscardImage = seat.mj[hs + hc - 1].ind;
      RememberHiddenKong(s.hand, v, tiles[2]);
    }
    client.ui.MJ_Image(s.hand.LastDiscardImage).BringToFront();
    seat.handCount = ToInt16(hc - 3);
    seat.handStart = ToInt16(hs + 3);
  }
  for (long slot = mp - 2; slot <= mp; ++slot) {
    Control& image = SlotImage(client, v, slot);
    image.Width = s.hand.TileWidth[v];
    image.Height = s.hand.TileHeight[v];
  }
  if (v == 0) {
    const int16_t first = s.claim.GangOptions[0];
    if (concealed)
      LayOwnAnGang(client, first, tiles);
    else
      LayOwnMingGang(client, first, tiles);
    AdvanceOwnRecord(seat, concealed ? 4 : 3);
    return;
  }
  Control& fourth = client.ui.MJ_Image(s.hand.LastDiscardImage);
  fourth.Width = s.hand.TileWidth[v];
  fourth.Height = s.hand.TileHeight[v];
  for (long j = 0; j <= 2; ++j) {
    const long slot = mp - 2 + j;
    PlaceMeldSlot(client, v, slot);
    const long face = concealed ? LyingBackFace(v) : MeldFace(tiles[static_cast<size_t>(j)], v);
    ShowTilePicture(client, seat.mj[slot].ind, static_cast<int16_t>(face));
  }
  PlaceKongFourthTile(client, v, mp);
  ShowTilePicture(client, s.hand.LastDiscardImage, static_cast<int16_t>(MeldFace(tiles[2], v)));
  if (concealed) seat.handCount = ToInt16(seat.handCount - 1L);
  seat.meldPos = ToInt16(mp + 3);
}

void SingleKongResult(Client& client, long v, const ClaimTiles& tiles) {
  TableState& s = client.state;
  NextDrawFromTail(s.hand);
  SeatHand& seat = s.custom[v];
  const long mp = seat.meldPos, hs = seat.handStart, hc = seat.handCount;
  const int16_t tile = tiles[2];
  if (v != 0) {
    seat.mj[mp - 2] = seat.mj[hs + hc - 1];
    SlotImage(client, v, mp - 2).Visible = false;
    s.hand.LastDiscardImage = seat.mj[mp - 2].ind;
    s.hand.LastDiscardTile = tile;
    seat.handCount = ToInt16(hc - 1);
  }
  const int16_t laid = seat.mj[mp - 2].ind;
  Control& image = client.ui.MJ_Image(laid);
  image.BringToFront();
  image.Width = s.hand.TileWidth[v];
  image.Height = s.hand.TileHeight[v];
  // The seat's first red dragon laid aside is kept in slot 0.
  if (tile == TileRedDragon && seat.redKongCount == 0) seat.mj[0] = seat.mj[mp - 2];
  if (v == 0) {
    LayOwnJiaGang(client, s.claim.GangOptions[0]);
    seat.handCount = ToInt16(seat.handCount - 1L);
  }
  // Over the middle tile of the seat's peng of the tile, when it shows one.
  for (long i = v == 0 ? 1 : 2; i <= mp - 5; i += 3) {
    if (seat.mj[i].value != tile || seat.mj[i].typ != TypPeng) continue;
    if (v == 0)
      image.Move(SlotImage(client, 0, i + 1).Left, OwnRaisedTop(s));
    else
      PlaceAddedPengTile(client, v, i, laid);
    ShowTilePicture(client, laid, static_cast<int16_t>(MeldFace(tile, v)));
    break;
  }
  if (v != 0) image.Visible = true;
}

}  // namespace varlemo
