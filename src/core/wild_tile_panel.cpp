/*
 * Tells which tile codes the wild-tile panel can show, and shows the hand's wild tile on that
 * panel using the tile picture table.
 */
#include "core/wild_tile_panel.h"

#include "core/image_tables.h"
#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/tiles.h"

namespace varlemo {

bool IsPanelTile(int16_t code) {
  const int suit = TileSuitBits(code);
  const int rank = TileRank(code);
  if (code < 0 || code > 255) return false;
  if (suit == SuitHonour) return rank >= 1 && rank <= 7;
  const bool oneSuit = suit == SuitBamboo || suit == SuitCharacter || suit == SuitDot;
  return oneSuit && rank >= 1 && rank <= 9;
}

void ShowWildTilePanel(TableCore& client) {
  const int16_t wild = client.state.hand.WildTile;
  // The high nibble holds the suit bit, which becomes a suit index, and the low nibble is the
  // rank.
  const long face = TileFace(4, BitToIndex(static_cast<uint8_t>((wild & 0xF0) / 16)), wild & 0xF);
  client.ui.QZ_Image.Visible = true;
  LoadResPicture(client.pictures, client.ui.QZ_Image, ResId(client.images.ResTile[face]));
}

}  // namespace varlemo
