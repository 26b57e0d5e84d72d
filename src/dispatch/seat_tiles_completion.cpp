#include "dispatch/seat_tiles_completion.h"

#include "core/tiles.h"
#include "core/wild_tile_panel.h"
#include "dispatch/reconnect_status.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "play/face_down_rivers.h"

namespace varlemo {
namespace {

constexpr long kWallSize = kTileImages;
// The restore counts 34 positions to a side of the wall; the eight past the fourth side
// keep whatever picture they show.
constexpr long kRestoreSide = 34;

long WallStep(long pos, long by) {
  return ModKeepSign(pos + by, kWallSize);
}

// A wall position shown face down: the lying back of the side its position falls on.
void ShowWallBack(Client& client, long pos) {
  Control& tile = client.ui.MJ_Image(pos);
  tile.Visible = true;
  const long side = IntDiv(pos, kRestoreSide);
  if (side <= 3) ShowTilePicture(client, static_cast<int16_t>(pos), ToInt16(LyingBackFace(side)));
}

}  // namespace

void CompleteSeatTiles(Client& client) {
  TableState& s = client.state;
  HandState& h = s.hand;
  Seating& restore = s.seating;
  ShowWildTilePanel(client);

  // The tail moves by the smallest tail figure: on by one more than it when it is odd, back
  // by three less than it when it is even.
  const long v = restore.RestoreTailMin;
  const long r = ModKeepSign(143 - v, 2);
  h.MJFIRST = ToInt16(r == 0 ? WallStep(h.MJFIRST, v + 1) : WallStep(h.MJFIRST, kWallSize + v - 3));

  // What is left of the wall, from the head figure's position round to the tail, face down.
  const long head = WallStep(h.MJPOINT, restore.RestoreHeadMax);
  if (head < h.MJFIRST) {
    for (long p = head; p <= h.MJFIRST; ++p) ShowWallBack(client, p);
  } else {
    for (long p = head; p <= kWallSize - 1; ++p) ShowWallBack(client, p);
    for (long p = 0; p <= h.MJFIRST; ++p) ShowWallBack(client, p);
  }
  if (r == 1)
    client.ui.MJ_Image(WallStep(h.MJFIRST, kWallSize - 1)).Visible = false;
  else
    ShowWallBack(client, WallStep(h.MJFIRST, 1));

  const auto flipped = ToInt16(WallStep(h.MJPOINT, restore.RestoreWallIndex));
  ShowFlippedTile(client, flipped);
  h.FlippedTileImage = flipped;
  restore.RestoreWallIndex = ToInt16(restore.RestoreWallIndex + 1L);
  LayFaceDownTiles(client);
  // The rivers lie as they are: no discard is on offer until the next one, so the next draw
  // moves nothing into a river.
  h.LastDiscardImage = -1;
  h.LastDiscardTile = 0;
  h.DiscardTaken = kFalse;
  h.MJPOINT = ToInt16(WallStep(h.MJPOINT, restore.RestoreHeadMax));
  restore.TableRestored = kTrue;
  ShowTableBack(client);
}

}  // namespace varlemo
