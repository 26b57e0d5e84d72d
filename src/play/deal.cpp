#include "play/deal.h"

#include <string>

#include "core/event_waits.h"
#include "core/lobby_exit.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "core/utilities.h"
#include "platform/int_math.h"
#include "play/hand_line.h"
#include "play/river.h"

namespace varlemo {
namespace {

constexpr float kRiverPause = 0.4f;
constexpr float kFaceDownPause = 1.0f;
constexpr int16_t kWallSize = kTileImages;

int16_t NextWallHead(int16_t head) {
  return ToInt16(ModKeepSign(head + 1L, kWallSize));
}

// The own standing face of a tile code: flowers (codes below 10) have their own faces.
int16_t StandingFace(int code) {
  if (code < 10) return ToInt16(215L + code);
  return ToInt16(TileFace(4, BitToIndex(static_cast<uint8_t>(TileSuitBits(code))), TileRank(code)));
}

int TileCodeOf(int16_t value) {
  return value & 0xFF;
}

// The discard in the middle of the table goes into its discarder's river, unless a kong
// took it or nothing lies there. The own discard moves only when the right-hand seat draws.
void MovePreviousDiscard(Client& client, uint8_t seat, uint8_t tileCount) {
  TableState& s = client.state;
  HandState& h = s.hand;
  if (h.DiscardTaken != 0 || h.LastDiscardImage < 0 || h.LastDiscardTile <= 0) {
    h.DiscardTaken = kFalse;
    return;
  }
  if (tileCount == 1) SleepSeconds(client.Loop(), kRiverPause);
  const long p = h.LastDiscardPos;
  if (p > 3 || (p == 0 && seat != s.custom[3].seat)) {
    h.DiscardTaken = kFalse;
    return;
  }
  SetTileSize(s, p, kViewTiles[p].width, kViewTiles[p].height);
  const SeatHand& river = s.custom[p];
  Control& tile = client.ui.MJ_Image(h.LastDiscardImage);
  tile.Move(river.riverX, river.riverY, h.TileWidth[p], h.TileHeight[p]);
  if (p == 1 || p == 2)
    tile.BringToFront();
  else
    tile.SendToBack();
  AdvanceRiverCursor(s, p);
  if (p == 3) RestackRightRiver(client, h.LastDiscardImage);
  h.BlinkCount = 3;
  h.DiscardTaken = kFalse;
}

// Moves an own tile image to its slot in the line, at the standing size.
void MoveToOwnSlot(Client& client, int16_t image, long slot) {
  const TableState& s = client.state;
  const TilePlace place = HandSlotPlace(s, 0, slot);
  client.ui.MJ_Image(image).Move(place.left, place.top, s.hand.TileWidth[0], s.hand.TileHeight[0]);
}

void PlaceOwnTile(Client& client, int16_t image, long slot, int code) {
  ShowTilePicture(client, image, StandingFace(code));
  MoveToOwnSlot(client, image, slot);
}

void DealOwnBatch(Client& client, uint8_t tileCount, const MessageTiles& tiles) {
  HandState& h = client.state.hand;
  SeatHand& own = client.state.custom[0];
  long slot = own.handStart + own.handCount;
  own.handCount = ToInt16(own.handCount + static_cast<long>(tileCount));
  for (long k = 0; k < tileCount; ++k) {
    const int code = TileCodeOf(tiles[k]);
    own.mj[slot] = {TypHand, static_cast<int16_t>(code), h.MJPOINT};
    Control& image = client.ui.MJ_Image(h.MJPOINT);
    ShowTilePicture(client, h.MJPOINT, StandingFace(code));
    image.BringToFront();
    MoveToOwnSlot(client, h.MJPOINT, slot);
    image.BringToFront();
    h.MJPOINT = NextWallHead(h.MJPOINT);
    ++slot;
  }
}

// The replacement for a flower the own seat has shown takes the flower's place and image;
// the tile leaves the wall tail.
void ReplaceOwnFlower(Client& client, int code) {
  HandState& h = client.state.hand;
  SeatHand& own = client.state.custom[0];
  long j = own.handStart;
  const long end = own.handStart + own.handCount;
  while (j < end && own.mj[j].value >= 10) ++j;
  if (j < end) {
    own.mj[j].value = static_cast<int16_t>(code);
    own.mj[j].typ = TypHand;
    ShowTilePicture(client, own.mj[j].ind, StandingFace(code));
  } else {
    client.platform.Log("flower replacement without a flower in the own hand: tile " +
                        std::to_string(code) + " not shown");
  }
  client.ui.MJ_Image(h.MJFIRST).Visible = false;
  h.MJFIRST = NextWallTail(h.MJFIRST);
  h.OwnFlowerPending = ToInt16(h.OwnFlowerPending - 1L);
}

void DrawOwnTile(Client& client, int code) {
  TableState& s = client.state;
  HandState& h = s.hand;
  SeatHand& own = s.custom[0];
  const long slot = own.handStart + own.handCount;
  own.handCount = ToInt16(own.handCount + 1L);
  if (h.WildTile > 0) {
    // The tile drawn before goes back into line.
    for (long j = own.handStart; j < slot; ++j) {
      const TilePlace place = HandSlotPlace(s, 0, j);
      Control& image = client.ui.MJ_Image(own.mj[j].ind);
      image.Move(place.left, place.top);
      image.BringToFront();
    }
    if (h.DrawFromHead == 0) SortHandTiles(client, 0, ToInt16(own.handCount - 1L));
  }
  own.mj[slot].value = static_cast<int16_t>(code);
  own.mj[slot].typ = TypHand;
  const double gap = DrawnTileGap(s, 0).left;
  if (h.DrawFromHead != 0) {
    own.mj[slot].ind = h.MJPOINT;
    PlaceOwnTile(client, h.MJPOINT, slot, code);
    if (h.WildTile > 0) client.ui.MJ_Image(h.MJPOINT).Left += gap;
    h.MJPOINT = NextWallHead(h.MJPOINT);
  } else {
    own.mj[slot].ind = h.MJFIRST;
    PlaceOwnTile(client, h.MJFIRST, slot, code);
    Control& image = client.ui.MJ_Image(h.MJFIRST);
    image.Left += gap;
    image.BringToFront();
    h.MJFIRST = NextWallTail(h.MJFIRST);
  }
}

// Before the wild tile is known, a complete own hand (13 tiles, 14 for the dealer) turns
// face down for a second and is then sorted face up.
void FinishOwnDeal(Client& client) {
  const HandState& h = client.state.hand;
  const SeatHand& own = client.state.custom[0];
  const bool complete = (own.handCount == 13 && own.dealer == 0) || own.handCount == 14;
  if (!complete || h.WildTile >= 0) return;
  for (long slot = own.handStart; slot < own.handStart + own.handCount; ++slot)
    ShowTilePicture(client, own.mj[slot].ind, static_cast<int16_t>(StandingBackFace(0)));
  SleepSeconds(client.Loop(), kFaceDownPause);
  SortHandTiles(client, 0, own.handCount);
}

void OwnSeatTiles(Client& client, uint8_t tileCount, const MessageTiles& tiles) {
  if (tileCount != 1) {
    DealOwnBatch(client, tileCount, tiles);
    return;
  }
  const int code = TileCodeOf(tiles[3]);
  if (client.state.hand.OwnFlowerPending != 0)
    ReplaceOwnFlower(client, code);
  else
    DrawOwnTile(client, code);
  FinishOwnDeal(client);
}

void OtherSeatTiles(Client& client, long v, uint8_t tileCount) {
  TableState& s = client.state;
  HandState& h = s.hand;
  SeatHand& seat = s.custom[v];
  if (h.FlowerPending[v] > 0) {
    // The flower's back now stands for its replacement, which leaves the wall tail.
    client.ui.MJ_Image(h.MJFIRST).Visible = false;
    h.MJFIRST = NextWallTail(h.MJFIRST);
    h.FlowerPending[v] = ToInt16(h.FlowerPending[v] - 1L);
    return;
  }
  long slot = seat.handStart + seat.handCount;
  seat.handCount = ToInt16(seat.handCount + static_cast<long>(tileCount));
  if (tileCount == 1 && h.DrawFromHead == 0) {
    StandBackInLine(client, v, h.MJFIRST, slot, DrawnTileGap(s, v));
    h.MJFIRST = NextWallTail(h.MJFIRST);
  } else {
    // A single draw stands apart once the wild tile is known, and so does the dealer's
    // fourteenth tile of the deal.
    const bool gap = tileCount == 1 && (h.WildTile > 0 || seat.handCount == 14);
    for (long k = 0; k < tileCount; ++k, ++slot) {
      StandBackInLine(client, v, h.MJPOINT, slot, gap ? DrawnTileGap(s, v) : TilePlace{});
      h.MJPOINT = NextWallHead(h.MJPOINT);
    }
  }
  if (v == 1) KeepLaidAsideWildTilesOnTop(client);
}

}  // namespace

int16_t NextWallTail(int16_t tail) {
  const long step = ModKeepSign(tail, 3) == 2 ? 139 : 1;
  return ToInt16(ModKeepSign(tail + step, kWallSize));
}

void jiepai(Client& client, uint8_t seat, uint8_t tileCount, const MessageTiles& tiles,
            int16_t skipRiver) {
  TableState& s = client.state;
  if (skipRiver == 0) {
    try {
      MovePreviousDiscard(client, seat, tileCount);
    } catch (const ClientError& e) {
      RestoreLobbyAndEnd(client,
                         std::string("moving the last discard into its river: ") + e.what());
    }
  }
  const long v = ModKeepSign(BitToIndex(s.custom[0].seat) + 4L - BitToIndex(seat), 4);
  SetTileSizes(s, kStandingTiles);
  try {
    if (v == 0)
      OwnSeatTiles(client, tileCount, tiles);
    else
      OtherSeatTiles(client, v, tileCount);
  } catch (const ClientError& e) {
    ShowBoxWaiting(client, "error jiepai" + std::to_string(v), "", kMbOk);
    EndWithoutMessage(client, std::string("jiepai: ") + e.what());
  }
  s.hand.DrawFromHead = kTrue;
}

}  // namespace varlemo
