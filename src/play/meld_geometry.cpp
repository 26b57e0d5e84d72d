/*
 * Places the meld images of the three other seats, plus the tiles set beside or on top of those
 * melds. Every function except RestackConcealedRow first checks that v is 1 to 3 and throws an
 * index error otherwise. They use whatever TileWidth(v) and TileHeight(v) hold, and reach slot
 * images through the seat's mj[slot].ind.
 */
#include "play/meld_geometry.h"

#include "core/table_scale.h"
#include "platform/client_error.h"

namespace varlemo {
namespace {

void CheckSideOrOpposite(long v) {
  if (v < 1 || v > 3) ThrowIndexError("meld seat", v, 1, 3);
}

Control& SlotImage(TableCore& client, long v, long slot) {
  return client.ui.MJ_Image(client.state.custom[v].mj[slot].ind);
}

}  // namespace

TilePlace MeldSlotPlace(const TableState& s, long v, long slot) {
  CheckSideOrOpposite(v);
  const SeatHand& seat = s.custom[v];
  const double width = s.hand.TileWidth[v];
  const double height = s.hand.TileHeight[v];
  switch (v) {
    case 1:
      // Example: the left seat's slot 3 lies 3 × ScaledX(5) left of handX and 3 × (height -
      // ScaledY(17)) below handY. The right seat's slot lies a further ScaledX(10) left and runs
      // up the table instead.
      return {seat.handX - ScaledX(s, 5) * slot, seat.handY + slot * (height - ScaledY(s, 17))};
    case 2:
      return {seat.handX - slot * width, static_cast<double>(seat.handY)};
    default:
      return {seat.handX - ScaledX(s, 5) * slot - ScaledX(s, 10),
              seat.handY - slot * (height - ScaledY(s, 17))};
  }
}

void PlaceMeldSlot(TableCore& client, long v, long slot) {
  const TableState& s = client.state;
  const TilePlace place = MeldSlotPlace(s, v, slot);
  Control& image = SlotImage(client, v, slot);
  image.Move(place.left, place.top, s.hand.TileWidth[v], s.hand.TileHeight[v]);
  if (v == 1) image.BringToFront();
  if (v == 3) image.SendToBack();
}

void PlaceLastConcealedTile(TableCore& client, long v) {
  CheckSideOrOpposite(v);
  const TableState& s = client.state;
  const SeatHand& seat = s.custom[v];
  const long last = seat.handStart + seat.handCount - 1L;
  const double width = s.hand.TileWidth[v];
  Control& image = SlotImage(client, v, last);
  if (v == 2) {
    // Only Left changes, to handX - (last + 1.3) widths; size and Top stay as they are.
    image.Left = seat.handX - (last + 1.3) * width;
    return;
  }
  const Control& before = SlotImage(client, v, last - 1);
  const double step = 1.3 * width * 0.5;
  // Example: with a width of 20 the step is 13. On the left seat the tile then sits 13 pixels
  // below the one before it and ScaledX(5) further left.
  image.Move(before.Left - ScaledX(s, 5), v == 1 ? before.Top + step : before.Top - step);
}

void PlaceKongFourthTile(TableCore& client, long v, long meldPos) {
  CheckSideOrOpposite(v);
  const TableState& s = client.state;
  const SeatHand& seat = s.custom[v];
  Control& fourth = client.ui.MJ_Image(s.hand.LastDiscardImage);
  fourth.Width = s.hand.TileWidth[v];
  fourth.Height = s.hand.TileHeight[v];
  if (v == 2) {
    // The opposite seat's place is computed from handX and is not brought to the front. The side
    // seats copy the middle image's Left and Top, raise the tile by ScaledY(18) and bring it
    // forward.
    fourth.Move(seat.handX - (meldPos - 1) * s.hand.TileWidth[2], seat.handY - ScaledY(s, 18));
    return;
  }
  const Control& middle = SlotImage(client, v, meldPos - 1);
  fourth.Move(middle.Left, middle.Top - ScaledY(s, 18));
  fourth.BringToFront();
}

void PlaceAddedPengTile(TableCore& client, long v, long pengStart, int16_t image) {
  CheckSideOrOpposite(v);
  const TableState& s = client.state;
  const SeatHand& seat = s.custom[v];
  const long middle = pengStart + 1;
  Control& added = client.ui.MJ_Image(image);
  switch (v) {
    case 1:
      added.Move(seat.handX - ScaledX(s, 5) * middle,
                 seat.handY + middle * (s.hand.TileHeight[1] - ScaledY(s, 17)) - ScaledY(s, 17));
      break;
    case 2:
      added.Move(seat.handX - middle * s.hand.TileWidth[2], seat.handY - ScaledY(s, 18));
      break;
    default:
      // The right seat takes its Left from the middle slot's image, while the left seat computes
      // its Left from handX.
      added.Move(SlotImage(client, v, middle).Left,
                 seat.handY - middle * (s.hand.TileHeight[3] - ScaledY(s, 17)) - ScaledY(s, 17));
      break;
  }
}

void RestackConcealedRow(TableCore& client, long v) {
  if (v != 1 && v != 3) return;
  const SeatHand& seat = client.state.custom[v];
  for (long slot = seat.handStart; slot < seat.handStart + seat.handCount; ++slot) {
    Control& image = SlotImage(client, v, slot);
    if (v == 1)
      image.BringToFront();
    else
      image.SendToBack();
  }
}

}  // namespace varlemo
