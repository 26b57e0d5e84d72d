#include "core/table_controls.h"

#include "core/table_places.h"

namespace varlemo {

using namespace table_places;

// The controls go into their containers in this order, which is also their stacking order.
TableControls::TableControls() {
  MainForm.Caption = "kestoq";
  MainForm.Move(0, 0, 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel);
  MainForm.windowState = WindowState::Minimized;

  Place(Pic1, MainForm, 0, 0, 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel, true);
  Pic1.BackColor = kTableGreen;
  AddDesignPicture(*this, Pic1, "table_1024x768");

  // The dice store lies on the form itself, covered by Pic1.
  Stretched(Place(SZ_Image(0), MainForm, 16 * kTwipsPerPixel, 48 * kTwipsPerPixel,
                  30 * kTwipsPerPixel, 30 * kTwipsPerPixel, true));
  SZ_Image(0).SendToBack();

  PlaceSeatControls(*this);
  PlaceCentreControls(*this);
  PlaceStripControls(*this);
  PlaceVideoControls(*this);

  Place(Pic2, Pic1, 108, 762, 804, 604, false);
  AddDesignPicture(*this, Pic2, "table_800x600");

  PlaceFrameControls(*this);
}

}  // namespace varlemo
