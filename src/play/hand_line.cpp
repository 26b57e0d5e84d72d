#include "play/hand_line.h"

#include "core/table_scale.h"

namespace varlemo {

TilePlace HandSlotPlace(const TableState& s, long v, long slot) {
  const SeatHand& seat = s.custom[v];
  const double width = s.hand.TileWidth[v];
  switch (v) {
    case 0:
      return {seat.handX + slot * width, static_cast<double>(seat.handY)};
    case 1:
      return {seat.handX - ScaledX(s, 5) * slot, seat.handY + width / 2 * slot};
    case 2:
      return {seat.handX - width * slot, static_cast<double>(seat.handY)};
    default:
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

}  // namespace varlemo
