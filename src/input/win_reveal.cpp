#include "input/win_reveal.h"

#include "core/ignore_errors.h"
#include "core/table_scale.h"
#include "core/tiles.h"
#include "input/lying_face.h"
#include "input/wall_gap.h"
#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

// Where the next wall tiles lie face up after a win: side by side from the left.
constexpr double kRevealLeft = 400;
constexpr double kRevealStep = 45;
constexpr double kRevealTop = 340;
constexpr double kRevealWidth = 45;
constexpr double kRevealHeight = 60;

// The first of the first `count` entries that holds the picture, or -1. An entry past the
// end of the list ends the search.
template <typename List>
long FindEntry(Platform& platform, const List& list, long count, int16_t image) {
  long found = -1;
  IgnoreErrors(platform, "reveal search", [&] {
    for (long k = 0; k < count && found < 0; ++k)
      if (list[k] == image) found = k;
  });
  return found;
}

// The covered kong tile turns face up in the view of the seat that owns the kong.
void RevealKong(Client& client, long k, int16_t image) {
  HandState& h = client.state.hand;
  IgnoreErrors(client.platform, "reveal of a covered kong", [&] {
    const long code = h.HiddenGangTiles[k];
    const long face = h.HiddenGangPos[k] * kFacesPerView +
                      BitToIndex(static_cast<uint8_t>(IntDiv(code, 16) & 15)) * 9 + (code & 15) - 1;
    ShowTilePicture(client, image, ToInt16(face));
  });
  IgnoreErrors(client.platform, "revealed kong", [&] { h.HiddenGangImages[k] = -1; });
}

void RevealWallTile(Client& client, long k, int16_t image) {
  TableState& s = client.state;
  Platform& platform = client.platform;
  IgnoreErrors(platform, "wall gap", [&] { CloseWallGap(client, image); });
  IgnoreErrors(platform, "reveal of a wall tile",
               [&] { ShowTilePicture(client, image, OwnLyingFace(s.hand.WallRevealTiles[k])); });
  IgnoreErrors(platform, "revealed wall tile place", [&] {
    client.ui.MJ_Image(image).Move(ScaledX(s, kRevealLeft + kRevealStep * static_cast<double>(k)),
                                   ScaledY(s, kRevealTop), ScaledX(s, kRevealWidth),
                                   ScaledY(s, kRevealHeight));
  });
  IgnoreErrors(platform, "revealed wall tile", [&] { s.hand.WallRevealImages[k] = -1; });
}

}  // namespace

void RevealAfterWin(Client& client, int16_t image) {
  const HandState& h = client.state.hand;
  if (h.WinnerPos < 0 || h.WinnerPos > 3) return;
  const long kong = FindEntry(client.platform, h.HiddenGangImages, h.HiddenGangCount, image);
  if (kong >= 0) {
    RevealKong(client, kong, image);
    return;
  }
  const long wall = FindEntry(client.platform, h.WallRevealImages, h.WallRevealCount, image);
  if (wall >= 0) RevealWallTile(client, wall, image);
}

}  // namespace varlemo
