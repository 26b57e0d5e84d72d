/*
 * Keeps each seat's river cursor and the stacking order of the right river. AdvanceRiverCursor
 * steps riverX and riverY of one seat by whatever size TileWidth(p) and TileHeight(p) hold, so the
 * caller sets the river size before calling it. A row ends when the distance from the row start,
 * divided by the step, reaches eight. RestackRightRiver adds an image to RightDiscards and raises
 * images again so that the newest rows keep their overlap. Nothing here checks that p is a real
 * seat.
 */
#include "play/river.h"

#include <algorithm>

#include "core/table_scale.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

// Tiles per river row or column, and also the bound between the one-row, two-row and three-row
// cases of the restack.
constexpr long kRowLength = 8;

}  // namespace

// Any p other than 0, 1 or 2 takes the right-seat branch.
void AdvanceRiverCursor(TableState& s, long p) {
  SeatHand& seat = s.custom[p];
  const long width = s.hand.TileWidth[p];
  const long height = s.hand.TileHeight[p];
  // The row step of the side rivers: tiles overlap by 17 design pixels.
  auto sideStep = [&] { return static_cast<long>(RoundHalfEven16(height - ScaledY(s, 17))); };
  switch (p) {
    case 0:
      seat.riverX = ToInt16(seat.riverX + width);
      // With width 30 and a start of 100, the eighth step leaves riverX at 340, and (340 - 100) /
      // 30 = 8, so the cursor goes back to 100 on a new row.
      if (IntDiv(seat.riverX - seat.riverStartX, width) == kRowLength) {
        seat.riverX = seat.riverStartX;
        // Rows overlap: the cursor rises by the height less 18 scaled design pixels.
        seat.riverY = RoundHalfEven16(seat.riverY - height + ScaledY(s, 18));
      }
      break;
    case 1:
      seat.riverY = RoundHalfEven16(seat.riverY + height - ScaledY(s, 17));
      seat.riverX = ToInt16(seat.riverX - 5L);
      // sideStep repeats the step just applied to riverY, so the quotient counts the tiles already
      // laid in this column.
      if (IntDiv(seat.riverY - seat.riverStartY, sideStep()) == kRowLength) {
        seat.riverY = seat.riverStartY;
        seat.riverX = RoundHalfEven16(seat.riverX + 40 + width - ScaledX(s, 5));
      }
      break;
    case 2:
      seat.riverX = ToInt16(seat.riverX - width);
      if (IntDiv(seat.riverStartX - seat.riverX, width) == kRowLength) {
        seat.riverX = seat.riverStartX;
        seat.riverY = RoundHalfEven16(seat.riverY + height - ScaledY(s, 14));
      }
      break;
    default:
      seat.riverY = RoundHalfEven16(seat.riverY - height + ScaledY(s, 17));
      seat.riverX = ToInt16(seat.riverX - 5L);
      // The right column grows upward, so the distance is the start less the cursor.
      if (IntDiv(seat.riverStartY - seat.riverY, sideStep()) == kRowLength) {
        seat.riverY = seat.riverStartY;
        seat.riverX = RoundHalfEven16(seat.riverX + 40 - width + ScaledX(s, 5));
      }
      break;
  }
}

void RestackRightRiver(TableCore& client, int16_t image) {
  HandState& h = client.state.hand;
  if (decltype(h.RightDiscards)::InRange(h.RightDiscardCount))
    h.RightDiscards[h.RightDiscardCount] = image;
  h.RightDiscardCount = ToInt16(h.RightDiscardCount + 1L);
  const long n = h.RightDiscardCount;
  // Caps every loop at the last stored index.
  const long listed = std::min<long>(n, decltype(h.RightDiscards)::kHigh + 1);
  auto front = [&](long from, long downTo) {
    // Going from the highest index down raises the lowest index last, so the oldest tile of the
    // range ends on top.
    for (long i = from; i >= downTo; --i) client.ui.MJ_Image(h.RightDiscards[i]).BringToFront();
  };
  // With n = 5, images 4 down to 0 are raised. With n = 12, only 11 down to 8 are raised. With n =
  // 20, images 15 down to 8 are raised and then 19 down to 16, which puts the third row over the
  // second.
  if (n <= kRowLength) {
    front(listed - 1, 0);
  } else if (n <= 2 * kRowLength) {
    front(listed - 1, kRowLength);
  } else {
    front(2 * kRowLength - 1, kRowLength);
    front(listed - 1, 2 * kRowLength);
  }
}

}  // namespace varlemo
