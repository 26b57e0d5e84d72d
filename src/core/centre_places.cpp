/*
 * Lays out the controls at the middle of the table on Pic1 from fixed numbers. Place returns the
 * control, which is then stretched and given its design picture by name, or given a colour and
 * font through TextLook. The speaking bubbles and speech controls come in sets of three, placed
 * from rows of a table.
 */
#include "core/seat_bubbles.h"
#include "core/table_controls.h"
#include "core/table_places.h"

namespace varlemo {

using namespace table_places;

void PlaceCentreControls(TableControls& ui) {
  Stretched(Place(ui.QuenZ, ui.Pic1, 768, 136, 76, 105, false));
  AddDesignPicture(ui, ui.QuenZ, "wild_panel");
  Stretched(Place(ui.QZ_Image, ui.Pic1, 250, 158, 41, 57, false));
  AddDesignPicture(ui, ui.QZ_Image, "tile_default");
  Stretched(Place(ui.imgCircle, ui.Pic1, 856, 136, 33, 41, false));
  TextLook(Place(ui.Label3, ui.Pic1, 864, 190, 93, 75, true), kYellowText, kSong14Bold).Alignment =
      2;
  Stretched(Place(ui.ZhiNan, ui.Pic1, 16, 104, 81, 79, false));
  AddDesignPicture(ui, ui.ZhiNan, "compass_blank");
  Place(ui.Host, ui.Pic1, 16, 192, 71, 25, false);
  AddDesignPicture(ui, ui.Host, "dealer_plate");
  TextLook(Place(ui.Zhuang, ui.Pic1, 56, 192, 25, 25, false), kOliveText, kSong18Bold).Caption =
      "东";
  Stretched(Place(ui.Time_Img, ui.Pic1, 200, 232, 81, 38, false));
  AddDesignPicture(ui, ui.Time_Img, "countdown_plate");
  // ShowCountdownPlate later writes the seconds into this caption and shows the plate and the
  // number.
  TextLook(Place(ui.Number, ui.Pic1, 250, 240, 24, 24, false), kGreenText, kSong18).Caption = "9";
  ui.Number.Alignment = 2;

  // Row k places Speak(k) at 80 by 80, with kPlainBubbleLooks[k] as its look.
  const double speakPlace[3][2] = {{364, 122}, {447, 152}, {552, 184}};
  for (long k = 0; k <= 2; ++k) {
    Stretched(Place(ui.Speak(k), ui.Pic1, speakPlace[k][0], speakPlace[k][1], 80, 80, false));
    AddDesignPicture(ui, ui.Speak(k), kPlainBubbleLooks[k]);
  }
  // Each row gives tsSpeak(k) its first three numbers; the fourth is 85 for all three.
  const double speechPlace[3][3] = {{96, 520, 85}, {190, 526, 81}, {280, 525, 83}};
  for (long k = 0; k <= 2; ++k)
    Stretched(Place(ui.tsSpeak(k), ui.Pic1, speechPlace[k][0], speechPlace[k][1], speechPlace[k][2],
                    85, false));
  Stretched(Place(ui.Words, ui.Pic1, 360, 56, 49, 49, true));
}

}  // namespace varlemo
