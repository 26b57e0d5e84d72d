/*
 * WinnerPos below 0 means no winner yet. WinnerPos must therefore be reset between hands, or
 * MarkWinner refuses every later hu.
 */
#include "play/hu_result.h"

#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "platform/int_math.h"
#include "play/claim_tiles.h"
#include "windows/boards/score_sheet.h"

namespace varlemo {

bool MarkWinner(Client& client, long v) {
  HandState& h = client.state.hand;
  if (h.WinnerPos >= 0) return false;
  MarkSheetWinner(client.windows.boards, v);
  h.WinnerPos = ToInt16(v);
  return true;
}

void HuResult(Client& client, long v) {
  TableState& s = client.state;
  HandState& h = s.hand;
  if (!MarkWinner(client, v) || v != 0) return;
  SetOwnStandingTileSize(s);
  const SeatHand& own = s.custom[0];
  // A self-drawn win holds the winning tile already: three per meld and a pair.
  if (ModKeepSign(own.handCount - 2L, 3) == 0) return;
  const Control& last = client.ui.MJ_Image(own.mj[own.handStart + own.handCount - 1L].ind);
  Control& discard = client.ui.MJ_Image(h.LastDiscardImage);
  discard.Move(last.Left + h.TileWidth[0], own.handY, h.TileWidth[0], h.TileHeight[0]);
  ShowTilePicture(client, h.LastDiscardImage, static_cast<int16_t>(MeldFace(h.LastDiscardTile, 0)));
}

}  // namespace varlemo
