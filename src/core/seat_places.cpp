/*
 * Gives the seat group its design places inside Pic1, in design pixels: element 0 of each seat
 * array, of the command buttons, the tiles and the flower slots, then the two dice and the four
 * side-bet pictures.
 */
#include "core/table_controls.h"
#include "core/table_places.h"

namespace varlemo {

using namespace table_places;

void PlaceSeatControls(TableControls& ui) {
  Stretched(Place(ui.Tou(0), ui.Pic1, 5, 15, 70, 62, true));
  TextLook(Place(ui.Nid(0), ui.Pic1, 160, 8, 161, 25, true), kCyanText, Font{});
  TextLook(Place(ui.Cash(0), ui.Pic1, 160, 40, 161, 17, true), kCyanText, Font{});
  TextLook(Place(ui.Level(0), ui.Pic1, 160, 56, 161, 17, true), kCyanText, kSong10_5);
  Stretched(Place(ui.OK(0), ui.Pic1, 348, 162, 45, 61, false));
  AddDesignPicture(ui, ui.OK(0), "ready_mark");
  AddHandCursor(ui, Place(ui.AnNiu(0), ui.Pic1, 328, 296, 49, 25, true), true);

  Stretched(Place(ui.MJ_Image(0), ui.Pic1, 136, 120, 41, 57, false));
  AddDesignPicture(ui, ui.MJ_Image(0), "tile_default");
  AddHandCursor(ui, ui.MJ_Image(0), false);
  Stretched(Place(ui.imgHua(0), ui.Pic1, 40, 512, 65, 73, true));
  // The two dice stand 48 pixels apart, at Left 48 and 96, both at Top 272.
  for (long k = 0; k <= 1; ++k) {
    Place(ui.Sai_Image(k), ui.Pic1, 48 + 48 * k, 272, 20, 20, false);
    AddDesignPicture(ui, ui.Sai_Image(k), "dice_design");
  }

  struct SideBet {
    Control* image;
    double left, top, width, height;
  };
  // Each side-bet picture gets its place, a stretched picture and the hand cursor, in this order,
  // which is also their stacking order inside Pic1.
  for (const SideBet& b :
       {SideBet{&ui.Image1, 408, 560, 73, 41}, SideBet{&ui.Image2, 504, 560, 81, 41},
        SideBet{&ui.Image3, 618, 560, 81, 41}, SideBet{&ui.Image4, 718, 564, 73, 37}}) {
    Stretched(Place(*b.image, ui.Pic1, b.left, b.top, b.width, b.height, false));
    AddHandCursor(ui, *b.image, false);
  }
}

}  // namespace varlemo
