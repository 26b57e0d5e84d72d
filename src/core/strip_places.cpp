/*
 * Gives the strip under the table its design places inside Pic1, in design pixels: the room name,
 * the phrase and chat-log openers, the two status lines, the chat box, and the banner place with
 * the web banner.
 */
#include "core/table_controls.h"
#include "core/table_places.h"

namespace varlemo {

using namespace table_places;

void PlaceStripControls(TableControls& ui) {
  TextLook(Place(ui.Location, ui.Pic1, 744, 520, 161, 25, true), kGreenText, kSong12);
  Place(ui.imgLocation, ui.Pic1, 616, 656, 394, 39, true);
  AddDesignPicture(ui, ui.imgLocation, "room_strip");
  AddHandCursor(ui, Place(ui.imgword1, ui.Pic1, 624, 664, 57, 13, true), true);
  AddHandCursor(ui, Place(ui.imgword2, ui.Pic1, 624, 680, 57, 13, true), true);
  Place(ui.Lbchat, ui.Pic1, 594, 694, 25, 33, true).BackTransparent = true;
  AddHandCursor(ui, ui.Lbchat, true);
  for (long k = 0; k <= 1; ++k) {
    // The two status lines stack 16 pixels apart, at Top 696 and 712, each 14 high.
    Control& line = Place(ui.Sysmsg(k), ui.Pic1, 312, 696 + 16 * k, 281, 14, false);
    line.ForeColor = kStatusText;
    line.BackColor = kColorBlack;
  }
  Place(ui.Chat, ui.Pic1, 320, 732, 240, 24, false);
  ui.Chat.ForeColor = kCyanText;
  ui.Chat.BackColor = kColorBlack;
  ui.Chat.font = kSong15;
  // The chat box holds at most 100 characters.
  ui.Chat.MaxLength = 100;

  Stretched(Place(ui.Bird, ui.Pic1, 935, 680, 82, 80, true));
  AddDesignPicture(ui, ui.Bird, "banner_place");
  // The web banner covers the banner place from the same corner; it is added after it, so it
  // stacks above it.
  Place(ui.WebBrowser1, ui.Pic1, 935, 680, 81, 81, false);
}

}  // namespace varlemo
