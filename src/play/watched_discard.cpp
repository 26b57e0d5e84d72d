/*
 * Shows a discard on a watched table. The relative seat and the face picture are resolved first,
 * and only a failure there ends the program; every later step runs inside IgnoreErrors, so a
 * failure skips just that step. Order matters here. TileWidth(pos) and TileHeight(pos) switch to
 * the river view size before the image is sized and the cursor moves, and switch back to the
 * standing size at the end. LastDiscardX and LastDiscardY are recorded before AdvanceRiverCursor,
 * so a claim can put the cursor back. The discard image is taken from the last concealed slot
 * before the count drops.
 */
#include "play/watched_discard.h"

#include <string>

#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
#include "core/table_scale.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "core/utilities.h"
#include "core/voice_file.h"
#include "platform/int_math.h"
#include "play/river.h"
#include "play/seat_voice.h"

namespace varlemo {
namespace {

constexpr long kWaveVolume = 3000;
// A 30 by 40 river tile previews at 36 by 48.
constexpr double kPreviewScale = 1.2;
constexpr float kPreviewSeconds = 1;

// The standing size a seat's tiles take again after its discard lies in the river; the
// opposite seat's is a pixel wider than in the watched deal.
constexpr TileSize kStandingAfterDiscard[4] = {
    {kOwnStandingWidth, kOwnStandingHeight}, {35, 66}, {37, 50}, {35, 66}};

// The own and right rivers lie under what follows them, the left and opposite ones over it.
void StackAsRiverTile(Control& image, long pos) {
  // Seats 0 and 3 are sent back; seats 1 and 2 are brought to the front.
  if (pos == 0 || pos == 3)
    image.SendToBack();
  else
    image.BringToFront();
}

}  // namespace

void ShowDiscardWatched(Client& client, uint8_t seat, int16_t tile, int16_t /*lastDiscardImage*/) {
  TableState& s = client.state;
  HandState& h = s.hand;
  Platform& platform = client.platform;
  long pos = 0;
  long face = 0;
  try {
    h.LastDiscardTile = tile;
    pos = RelPosOf(s.custom[0].seat, seat);
    // The face depends on the seat's view as well as on the suit and rank.
    face = TileFace(pos, BitToIndex(static_cast<uint8_t>(TileSuitBits(tile))), TileRank(tile));
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("showing a watched discard: ") + e.what());
    return;
  }
  SeatHand& hand = s.custom[pos];
  IgnoreErrors(platform, "discard voice", [&] {
    if (client.sound.SoundOn == 0) return;
    PlayWave(client, SeatVoiceFile(client, pos, DiscardTail(tile)), 0);
    SetWaveVolume(client, kWaveVolume);
  });
  h.LastDiscardPos = static_cast<uint8_t>(pos);
  SetTileSize(s, pos, kViewTiles[pos].width, kViewTiles[pos].height);
  IgnoreErrors(platform, "discard image",
               [&] { h.LastDiscardImage = hand.mj[hand.handStart + hand.handCount - 1L].ind; });
  IgnoreErrors(platform, "discard face",
               [&] { ShowTilePicture(client, h.LastDiscardImage, static_cast<int16_t>(face)); });
  // Captured while the river view size is set, so the preview and the river placement both use it.
  const double width = h.TileWidth[pos], height = h.TileHeight[pos];
  if (s.seating.TableRestored != 0) {
    IgnoreErrors(platform, "discard preview", [&] {
      Control& image = client.ui.MJ_Image(h.LastDiscardImage);
      const Control& table = client.ui.Pic1;
      image.Height = kPreviewScale * height;
      image.Width = kPreviewScale * width;
      image.Move((table.Width / kTwipsPerPixel - image.Width) / 2,
                 (table.Height / kTwipsPerPixel - image.Height) / 2);
      StackAsRiverTile(image, pos);
    });
    // The pause runs outside IgnoreErrors, so it still happens if the preview fails.
    SleepSeconds(client.Loop(), kPreviewSeconds);
  }
  IgnoreErrors(platform, "discard in the river", [&] {
    Control& image = client.ui.MJ_Image(h.LastDiscardImage);
    image.Move(hand.riverX, hand.riverY, width, height);
    StackAsRiverTile(image, pos);
  });
  if (pos == 3)
    IgnoreErrors(platform, "right river", [&] { RestackRightRiver(client, h.LastDiscardImage); });
  // Recorded before the cursor moves on: TakeDiscardBack restores the discarder's cursor to this
  // place when the discard is claimed.
  h.LastDiscardX = hand.riverX;
  h.LastDiscardY = hand.riverY;
  IgnoreErrors(platform, "river place", [&] { AdvanceRiverCursor(s, pos); });
  SetTileSize(s, pos, kStandingAfterDiscard[pos].width, kStandingAfterDiscard[pos].height);
  IgnoreErrors(platform, "discarder's count",
               [&] { hand.handCount = ToInt16(hand.handCount - 1L); });
  IgnoreErrors(platform, "flipped tile",
               [&] { client.ui.MJ_Image(h.FlippedTileImage).BringToFront(); });
}

}  // namespace varlemo
