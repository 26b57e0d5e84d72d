/*
 * Turns tile codes into a sort order, picture numbers and relative seats, and repaints the tile
 * images on the table. SortHandTiles orders one seat's hand slots with TileSortsBefore and
 * repaints them through TileFaceOf and ShowTilePicture. SortTiles applies the same order to a
 * plain list. ShowFlippedTile places an image just above the wall tail and paints it face up.
 * SortTiles and ShowFlippedTile catch a ClientError and pass its message to RestoreLobbyAndEnd.
 */
#include "core/tiles.h"

#include "core/lobby_exit.h"
#include "core/table_core.h"
#include "platform/int_math.h"

namespace varlemo {

// Example: 8 halves to 4, then 2, then 1, so the index is 3. A value with several bits, such as 6,
// gives the index of its highest bit (2).
uint8_t BitToIndex(uint8_t bits) {
  uint8_t index = 0;
  while (bits > 1) {
    bits >>= 1;
    ++index;
  }
  return index;
}

// Each doubling is done in long and passed through ToInt16; n = 3 gives 8.
int16_t PowerOfTwo(int16_t n) {
  int16_t value = 1;
  for (int16_t i = 0; i < n; ++i) value = ToInt16(value * 2L);
  return value;
}

// The larger suit bit comes first, so dots (8) sort before honours (1): 0x85 sorts before 0x13.
// Within a suit, a lower rank comes first.
bool TileSortsBefore(int a, int b) {
  int suitA = TileSuitBits(a), suitB = TileSuitBits(b);
  if (suitA != suitB) return suitA > suitB;
  return TileRank(a) < TileRank(b);
}

// A code with no suit bits is a flower numbered 1..8: code 3 in view 2 gives 180 + 18 + 2 = 200.
// Bamboo 4 (0x24) in view 0 gives suit index 1, so 9 + 3 = 12.
int16_t TileFaceOf(int code, int view) {
  if (TileSuitBits(code) == 0 && code != 0) return static_cast<int16_t>(FlowerFace(view, code));
  return static_cast<int16_t>(
      TileFace(view, BitToIndex(static_cast<uint8_t>(TileSuitBits(code))), TileRank(code)));
}

// The difference of the bit indexes is wrapped into 0..3. Own bit 2 (index 1) and seat bit 8
// (index 3) give (1 - 3) & 3 = 2, the opposite seat.
int RelPosOf(uint8_t ownSeatBit, uint8_t seatBit) {
  return (BitToIndex(ownSeatBit) - BitToIndex(seatBit)) & 3;
}

void SortHandTiles(TableCore& client, uint8_t pos, int16_t count) {
  TableState& s = client.state;
  SeatHand& seat = s.custom[pos];
  const long first = seat.handStart;
  const long last = first + count - 1;

  // The own hand's values before sorting, so only the slots whose tile changed get repainted.
  Checked<int16_t, 0, 20> before;
  if (pos == 0)
    for (long i = first; i <= last; ++i) before[i] = seat.mj[i].value;

  // Only the values are exchanged; each slot keeps its image index (ind), so every moved value
  // needs its picture redrawn below.
  for (long i = first; i < last; ++i)
    for (long j = i + 1; j <= last; ++j)
      if (TileSortsBefore(seat.mj[j].value, seat.mj[i].value))
        std::swap(seat.mj[i].value, seat.mj[j].value);

  // The own hand uses view 4, the standing tiles; the other seats use their relative position as
  // the view.
  const int view = pos == 0 ? 4 : pos;
  const bool onlyChanged = pos == 0 && s.hand.WildTile > 0;
  for (long i = first; i <= last; ++i) {
    const MjCard& slot = seat.mj[i];
    if (onlyChanged && slot.value == before[i]) continue;
    ShowTilePicture(client, slot.ind, TileFaceOf(slot.value, view));
  }
}

int16_t IsOwnHandImage(const TableCore& client, int16_t image) {
  return Flag16(FindOwnHandSlot(client, image) >= 0);
}

// Looks only at the hand slots handStart..handStart + handCount - 1 and returns the first slot
// showing this image, or -1.
int16_t FindOwnHandSlot(const TableCore& client, int16_t image) {
  const SeatHand& own = client.state.custom[0];
  for (long i = own.handStart; i < own.handStart + own.handCount; ++i)
    if (own.mj[i].ind == image) return static_cast<int16_t>(i);
  return -1;
}

void ShowTilePicture(TableCore& client, int16_t image, int16_t face) {
  // An image or face index at or above its count is ignored without a message.
  if (image >= kTileImages || face >= kTileFaces) return;
  Picture picture;
  // If the resource picture cannot be loaded, the image keeps its old picture.
  if (!SaveResGif(client.pictures, ResId(client.images.ResTile[face]), "GIF", picture)) return;
  Control& tile = client.ui.MJ_Image(image);
  tile.Visible = false;
  tile.picture = std::move(picture);
  tile.Visible = true;
}

void SortTiles(TableCore& client, std::span<int16_t> list, uint8_t n) {
  try {
    // A count longer than the list throws; the catch below brings the lobby back and ends the
    // program.
    if (n > list.size()) throw ClientError("tile list shorter than its count");
    for (int i = 0; i + 1 < n; ++i)
      for (int j = i + 1; j < n; ++j)
        if (TileSortsBefore(list[j], list[i])) std::swap(list[i], list[j]);
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, e.what());
  }
}

void ShowFlippedTile(TableCore& client, int16_t image) {
  try {
    TableState& s = client.state;
    // The tail's WallPos gives the wall side, which is also the view: MJFIRST 100 lies on side 2.
    const long side = WallSideOf(s.hand.MJFIRST);
    // The flipped tile's code is split into its suit nibble and rank: 0x43 gives suit bits 4 and
    // rank 3.
    const int suitBits = static_cast<int>(ModKeepSign(IntDiv(s.hand.FlippedTile, 16), 16));
    const int rank = static_cast<int>(ModKeepSign(s.hand.FlippedTile, 16));
    if (side < 0 || side > 3) throw ClientError("wall tail outside the wall");
    const ViewTile& p = kViewTiles[side];
    Control& flipped = client.ui.MJ_Image(image);
    const Control& tail = client.ui.MJ_Image(s.hand.MJFIRST);
    flipped.Width = p.width * s.ScaleX;
    flipped.Height = p.height * s.ScaleY;
    // Raised one wall row step above the tail tile, in the same column.
    flipped.Top = tail.Top - p.wallRowStep * s.ScaleY;
    flipped.Left = tail.Left;
    ShowTilePicture(client, image,
                    ToInt16(TileFace(side, BitToIndex(static_cast<uint8_t>(suitBits)), rank)));
    if (s.hand.MJFIRST % 2 == 0) flipped.BringToFront();
    flipped.Visible = true;
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, e.what());
  }
}

}  // namespace varlemo
