#include "windows/claim_buttons/claim_button_places.h"

#include "core/table_core.h"
#include "windows/claim_buttons/claim_button_controls.h"
#include "windows/window_pictures.h"

namespace varlemo {
namespace {

// Puts a control on the table picture just behind the first tile, at its design place.
Control& PlaceBehindTiles(TableCore& core, Control& c, double left, double top, double width,
                          double height, bool visible) {
  c.SetContainerBehind(core.ui.MJ_Image(0));
  c.Move(left, top, width, height);
  c.Visible = visible;
  return c;
}

}  // namespace

void PlaceClaimButtons(TableCore& core, ClaimButtonControls& buttons) {
  GiveHandCursor(core, PlaceBehindTiles(core, buttons.Operation(0), 320, 266, 65, 33, true));
  for (long k = 0; k <= 5; ++k)
    PlaceBehindTiles(core, buttons.Chi(k), 504 + 24 * (k % 2), 256 + 24 * (k / 2), 25, 25, false)
        .Stretch = true;
  for (long k = 0; k <= 4; ++k)
    PlaceBehindTiles(core, buttons.Gang(k), 600, 328 - 24 * k, 33, 25, false).Stretch = true;
}

}  // namespace varlemo
