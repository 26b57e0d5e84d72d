/*
 * Lays lying backs into the rivers when a table is restored. LayFaceDownTiles sets the base tile
 * sizes, clears LastDiscardPos and walks the seats 0 to 3, asking LayRiverTile once for each tile
 * RestoreCounts gives that seat. LayRiverTile takes the image RestoreWallIndex places past the
 * wall head MJPOINT, lays it at the seat's river cursor and advances both the index and the
 * cursor.
 */
#include "play/face_down_rivers.h"

#include <string>

#include "core/lobby_exit.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "platform/int_math.h"
#include "play/river.h"

namespace varlemo {
namespace {

// Lays the next river tile of seat p; false when the head figure is used up.
bool LayRiverTile(TableCore& client, long p) {
  TableState& s = client.state;
  HandState& h = s.hand;
  Seating& restore = s.seating;
  // Past RestoreHeadMax, false ends the whole laying in LayFaceDownTiles, not only this seat's
  // river.
  if (restore.RestoreWallIndex > restore.RestoreHeadMax) return false;
  // ModKeepSign wraps the offset from the wall head back into the kTileImages images.
  h.LastDiscardImage = ToInt16(ModKeepSign(h.MJPOINT + restore.RestoreWallIndex, kTileImages));
  restore.RestoreWallIndex = ToInt16(restore.RestoreWallIndex + 1L);
  const SeatHand& seat = s.custom[p];
  Control& tile = client.ui.MJ_Image(h.LastDiscardImage);
  tile.Move(seat.riverX, seat.riverY, h.TileWidth[p], h.TileHeight[p]);
  tile.Visible = true;
  tile.BringToFront();
  ShowTilePicture(client, h.LastDiscardImage, static_cast<int16_t>(LyingBackFace(p)));
  if (p == 1 || p == 2)
    tile.BringToFront();
  else
    tile.SendToBack();
  if (p == 3) RestackRightRiver(client, h.LastDiscardImage);
  // Each tile laid overwrites these, so the last one laid stands as the last discard.
  h.LastDiscardX = seat.riverX;
  h.LastDiscardY = seat.riverY;
  h.LastDiscardPos = static_cast<uint8_t>(p);
  AdvanceRiverCursor(s, p);
  return true;
}

}  // namespace

void LayFaceDownTiles(TableCore& client) {
  TableState& s = client.state;
  try {
    SetBaseTileSizes(s);
    s.hand.LastDiscardPos = 0;
    for (long p = 0; p <= 3; ++p)
      for (long n = 0; n < s.seating.RestoreCounts[p]; ++n)
        if (!LayRiverTile(client, p)) return;
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("laying the rivers face down: ") + e.what());
  }
}

}  // namespace varlemo
