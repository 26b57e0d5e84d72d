#include "play/discard_display.h"

#include <string>

#include "core/lobby_exit.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "core/voice_file.h"
#include "platform/int_math.h"
#include "play/seat_voice.h"
#include "play/table_centre.h"

namespace varlemo {
namespace {

constexpr double kDiscardPause = 0.05;

// The lying face of a discard in view v; a flower has a face of its own.
int16_t LyingFace(long v, int tile) {
  if (tile < 10) return static_cast<int16_t>(FlowerFace(v, tile));
  return static_cast<int16_t>(
      TileFace(v, BitToIndex(static_cast<uint8_t>(TileSuitBits(tile))), TileRank(tile)));
}

// Turns the last concealed tile of seat v into the discard, lying in the middle of the
// table.
void LayInTheMiddle(Client& client, long v, int tile) {
  TableState& s = client.state;
  HandState& h = s.hand;
  SeatHand& seat = s.custom[v];
  SetTileSize(s, v, kViewTiles[v].width, kViewTiles[v].height);
  h.LastDiscardImage = seat.mj[seat.handStart + seat.handCount - 1L].ind;
  ShowTilePicture(client, h.LastDiscardImage, LyingFace(v, tile));
  Control& image = client.ui.MJ_Image(h.LastDiscardImage);
  // Centred by the size it had as a standing tile, then given the lying size.
  LayInTableCentre(client, image, h.TileWidth[v], h.TileHeight[v]);
  if (v == 3)
    image.SendToBack();
  else
    image.BringToFront();
  seat.handCount = ToInt16(seat.handCount - 1L);
}

}  // namespace

void ShowDiscard(Client& client, uint8_t seat, int16_t tile) {
  try {
    TableState& s = client.state;
    s.hand.LastDiscardTile = tile;
    if (tile == 0) return;
    client.Loop().Sleep(kDiscardPause);
    const long v = RelPosOf(s.custom[0].seat, seat);
    if (client.sound.SoundOn != 0) PlayWave(client, SeatVoiceFile(client, v, DiscardTail(tile)), 0);
    s.hand.LastDiscardPos = static_cast<uint8_t>(v);
    if (v != 0) LayInTheMiddle(client, v, tile);
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("showing a discard: ") + e.what());
  }
}

}  // namespace varlemo
