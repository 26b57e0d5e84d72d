/*
 * Moves dealt and drawn tiles from the wall into seat hands on a watched table. jiepaiWatched
 * first reserves the new slots by raising handCount, then takes one of three paths: other seats
 * get backs only, while the watched seat's batch and single draw also store tile codes. Each tile
 * taken advances MJPOINT (the head) or MJFIRST (the tail), so the next call continues from there.
 * DrawFromHead is set true again after every call, so only the draw right after a kong comes from
 * the tail.
 */
#include "play/watched_deal.h"

#include <string>

#include "core/lobby_exit.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "platform/int_math.h"
#include "play/hand_line.h"

namespace varlemo {
namespace {

// Wall positions wrap at the number of tile images.
constexpr long kWallSize = kTileImages;

int16_t NextWallHead(int16_t head) {
  return ToInt16(ModKeepSign(head + 1L, kWallSize));
}

void WatchedSeatBatch(Client& client, long slot, uint8_t tileCount, const MessageTiles& tiles) {
  HandState& h = client.state.hand;
  for (long i = 0; i < tileCount; ++i, ++slot) {
    // Only the low byte of each message tile is kept as the tile code.
    client.state.custom[0].mj[slot].value = static_cast<int16_t>(tiles[i] & 0xFF);
    StandBackInLine(client, 0, h.MJPOINT, slot, {});
    h.MJPOINT = NextWallHead(h.MJPOINT);
  }
}

void WatchedSeatDraw(Client& client, long slot, const MessageTiles& tiles) {
  TableState& s = client.state;
  HandState& h = s.hand;
  SeatHand& seat = s.custom[0];
  // A WildTile above zero means the wild tile is known.
  if (h.WildTile > 0) {
    // The tile drawn before goes back into line.
    for (long j = seat.handStart; j < slot; ++j) {
      const TilePlace place = HandSlotPlace(s, 0, j);
      client.ui.MJ_Image(seat.mj[j].ind).Move(place.left, place.top);
    }
  }
  seat.mj[slot].value = static_cast<int16_t>(tiles[3] & 0xFF);
  const bool fromTail = h.DrawFromHead == 0;
  // With a width of 40, the drawn tile stands 20 pixels right of its slot.
  const double shift = fromTail || h.WildTile > 0 ? h.TileWidth[0] / 2.0 : 0;
  if (fromTail) {
    StandBackInLine(client, 0, h.MJFIRST, slot, {shift, 0});
    h.MJFIRST = NextWatchedWallTail(h.MJFIRST);
  } else {
    StandBackInLine(client, 0, h.MJPOINT, slot, {shift, 0});
    h.MJPOINT = NextWallHead(h.MJPOINT);
  }
}

void OtherSeatTiles(Client& client, long v, long slot, uint8_t tileCount) {
  TableState& s = client.state;
  HandState& h = s.hand;
  // Only a single tile while DrawFromHead is 0 comes from the tail; any batch comes from the head,
  // even right after a kong.
  if (tileCount != 1 || h.DrawFromHead != 0) {
    for (long i = 0; i < tileCount; ++i, ++slot) {
      StandBackInLine(client, v, h.MJPOINT, slot, {});
      h.MJPOINT = NextWallHead(h.MJPOINT);
    }
  } else {
    StandBackInLine(client, v, h.MJFIRST, slot, {});
    h.MJFIRST = NextWatchedWallTail(h.MJFIRST);
  }
  // Runs only when tiles go to seat 1, after its new backs are placed.
  if (v == 1) KeepLaidAsideWildTilesOnTop(client);
}

}  // namespace

int16_t NextWatchedWallTail(int16_t tail) {
  // An even tail steps forward by one; an odd tail steps by 141, taken modulo the wall size.
  const long step = ModKeepSign(tail, 2) == 0 ? 1 : 141;
  return ToInt16(ModKeepSign(tail + step, kWallSize));
}

void jiepaiWatched(Client& client, uint8_t seat, uint8_t tileCount, const MessageTiles& tiles) {
  TableState& s = client.state;
  SetTileSizes(s, kStandingTiles);
  try {
    const long v = RelPosOf(s.custom[0].seat, seat);
    SeatHand& hand = s.custom[v];
    // The first free slot is taken before the count grows, so the new tiles follow the current
    // hand.
    const long slot = hand.handStart + hand.handCount;
    hand.handCount = ToInt16(hand.handCount + static_cast<long>(tileCount));
    if (v != 0)
      OtherSeatTiles(client, v, slot, tileCount);
    else if (tileCount != 1)
      WatchedSeatBatch(client, slot, tileCount, tiles);
    else
      WatchedSeatDraw(client, slot, tiles);
    s.hand.DrawFromHead = kTrue;
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("watched tiles into a hand: ") + e.what());
  }
}

}  // namespace varlemo
