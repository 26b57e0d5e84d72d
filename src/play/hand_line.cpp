/*
 * Works out where each seat's standing tiles go and stands wall images there as concealed backs.
 * The three-argument HandSlotPlace reads the seat's tile width and hands off to the four-argument
 * form. StandBackInLine takes that place and adds the caller's shift. It then resizes the image,
 * sets its back face and stacking, and records the image in the seat's slot.
 */
#include "play/hand_line.h"

#include "core/table_scale.h"
#include "core/tile_geometry.h"
#include "core/tiles.h"

namespace varlemo {

TilePlace HandSlotPlace(const TableState& s, long v, long slot) {
  return HandSlotPlace(s, v, slot, s.hand.TileWidth[v]);
}

TilePlace HandSlotPlace(const TableState& s, long v, long slot, double width) {
  const SeatHand& seat = s.custom[v];
  switch (v) {
    case 0:
      return {seat.handX + slot * width, static_cast<double>(seat.handY)};
    case 1:
      return {seat.handX - ScaledX(s, 5) * slot, seat.handY + width / 2 * slot};
    case 2:
      return {seat.handX - width * slot, static_cast<double>(seat.handY)};
    default:
      // Example: the right seat's slot 0 already sits one step in, at handX - ScaledX(5) and handY
      // - width / 2. The left seat's slot 0 sits exactly at handX, handY.
      return {seat.handX - ScaledX(s, 5) * (slot + 1), seat.handY - width / 2 * (slot + 1)};
  }
}

TilePlace DrawnTileGap(const TableState& s, long v) {
  switch (v) {
    case 0:
      return {s.hand.TileWidth[0] / 2.0, 0};
    case 1:
      return {0, ScaledY(s, 10)};
    case 2:
      return {-ScaledX(s, 10), 0};
    default:
      return {0, -ScaledY(s, 10)};
  }
}

void StackAsHandTile(Control& image, long v) {
  if (v == 1) image.BringToFront();
  if (v == 3) image.SendToBack();
}

void StandBackInLine(TableCore& client, long v, int16_t image, long slot, TilePlace shift) {
  TableState& s = client.state;
  const TilePlace place = HandSlotPlace(s, v, slot);
  Control& tile = client.ui.MJ_Image(image);
  tile.Move(place.left + shift.left, place.top + shift.top, s.hand.TileWidth[v],
            s.hand.TileHeight[v]);
  ShowTilePicture(client, image, static_cast<int16_t>(StandingBackFace(v)));
  StackAsHandTile(tile, v);
  // The slot is written only after the image is drawn. Only ind and typ are set, so the slot's
  // value stays as it was.
  MjCard& card = s.custom[v].mj[slot];
  card.ind = image;
  card.typ = TypHand;
}

void KeepLaidAsideWildTilesOnTop(TableCore& client) {
  const TableState& s = client.state;
  for (long k = 0; k < s.custom[0].quenzKongCount; ++k)
    client.ui.MJ_Image(s.hand.SpecialGangImages(0, 4 + k)).BringToFront();
}

}  // namespace varlemo
