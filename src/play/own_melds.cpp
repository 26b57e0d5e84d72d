#include "play/own_melds.h"

#include "core/table_core.h"
#include "core/tiles.h"
#include "play/own_row.h"

namespace varlemo {
namespace {

enum class MeldLook { Faces, ThreeOfLast, Backs };

Control& ImageOfSlot(TableCore& client, long slot) {
  return client.ui.MJ_Image(client.state.custom[0].mj[slot].ind);
}

// Lays the three meld slots meldPos - 2 .. meldPos in the own meld row at the lying size,
// which stays in TileWidth(0) and TileHeight(0). Chi and peng tiles come to the front; an
// exposed kong's tiles keep the size they were given.
void LayMeldGroup(TableCore& client, const ClaimTiles& tiles, MeldLook look, bool resize,
                  bool toFront) {
  TableState& s = client.state;
  const SeatHand& own = s.custom[0];
  SetOwnMeldTileSize(s);
  for (long i = 2; i >= 0; --i) {
    const long slot = own.meldPos - i;
    Control& image = ImageOfSlot(client, slot);
    image.Move(OwnMeldLeft(s, slot), own.handY);
    if (resize) {
      image.Width = s.hand.TileWidth[0];
      image.Height = s.hand.TileHeight[0];
    }
    int16_t face = LyingBackFace(0);
    if (look == MeldLook::Faces) face = TileFaceOf(tiles[static_cast<size_t>(2 - i)], 0);
    if (look == MeldLook::ThreeOfLast) face = TileFaceOf(tiles[2], 0);
    ShowTilePicture(client, own.mj[slot].ind, face);
    if (toFront) image.BringToFront();
  }
}

// Lays a kong's fourth tile over the meld's middle tile, raised and in front.
void RaiseFourthTile(TableCore& client, int16_t image, int16_t tile) {
  TableState& s = client.state;
  const SeatHand& own = s.custom[0];
  Control& fourth = client.ui.MJ_Image(image);
  fourth.Move(ImageOfSlot(client, own.meldPos - 1).Left, OwnRaisedTop(s), s.hand.TileWidth[0],
              s.hand.TileHeight[0]);
  ShowTilePicture(client, image, TileFaceOf(tile, 0));
  fourth.BringToFront();
}

// Slot i takes slot i - d whole, and its image moves d standing widths to the right.
void ShiftRight(TableCore& client, long i, long d) {
  SeatHand& own = client.state.custom[0];
  own.mj[i] = own.mj[i - d];
  ImageOfSlot(client, i).Left += d * client.state.hand.TileWidth[0];
}

// The concealed tiles from handStart + 3 on, after the meld's two hand tiles left the row:
// each moves one more place right, so that the row starts three slots later.
void CloseAfterTwo(TableCore& client) {
  const SeatHand& own = client.state.custom[0];
  for (long i = own.handStart + own.handCount; i >= own.handStart + 3; --i)
    ShiftRight(client, i, 1);
}

}  // namespace

void LayOwnChi(TableCore& client, int16_t first, int16_t second, const ClaimTiles& tiles) {
  LayMeldGroup(client, tiles, MeldLook::Faces, true, true);
  SetOwnStandingTileSize(client.state);
  const SeatHand& own = client.state.custom[0];
  for (long i = second; i >= first + 2; --i) ShiftRight(client, i, 1);
  for (long i = first + 1; i >= own.handStart + 2; --i) ShiftRight(client, i, 2);
  CloseAfterTwo(client);
}

void LayOwnPeng(TableCore& client, const ClaimTiles& tiles) {
  LayMeldGroup(client, tiles, MeldLook::Faces, true, true);
  SetOwnStandingTileSize(client.state);
  const SeatHand& own = client.state.custom[0];
  long pair = 0;
  for (long p = own.handStart; p <= own.handStart + own.handCount - 2 && pair == 0; ++p)
    if (own.mj[p].value == tiles[0] && own.mj[p].value == own.mj[p + 1].value) pair = p;
  for (long i = pair + 1; i >= own.handStart + 2; --i) ShiftRight(client, i, 2);
  CloseAfterTwo(client);
}

void LayOwnMingGang(TableCore& client, int16_t first, const ClaimTiles& tiles) {
  LayMeldGroup(client, tiles, MeldLook::ThreeOfLast, false, false);
  RaiseFourthTile(client, client.state.hand.LastDiscardImage, tiles[2]);
  SetOwnStandingTileSize(client.state);
  const SeatHand& own = client.state.custom[0];
  for (long i = first + 2; i >= own.handStart + 3; --i) ShiftRight(client, i, 3);
}

void LayOwnAnGang(TableCore& client, int16_t first, const ClaimTiles& tiles) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  LayMeldGroup(client, tiles, MeldLook::Backs, true, false);
  const int16_t fourth = own.mj[first + 3].ind;
  RaiseFourthTile(client, fourth, tiles[2]);
  s.hand.LastDiscardImage = fourth;
  SetOwnStandingTileSize(s);
  for (long i = first + 3; i >= own.handStart + 4; --i) own.mj[i] = own.mj[i - 4];
  for (long i = own.handStart + 3; i <= own.handStart + own.handCount - 2; ++i) {
    own.mj[i] = own.mj[i + 1];
    ImageOfSlot(client, i).Move(OwnStandingLeft(s, i), own.handY, s.hand.TileWidth[0],
                                s.hand.TileHeight[0]);
  }
}

void LayOwnJiaGang(TableCore& client, int16_t slot) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  SetOwnStandingTileSize(s);
  s.hand.LastDiscardImage = own.mj[own.meldPos - 2].ind;
  s.hand.LastDiscardTile = own.mj[slot].value;
  for (long i = slot; i <= own.handStart + own.handCount - 2; ++i) ShiftRight(client, i, -1);
}

}  // namespace varlemo
