/*
 * Sets the pictures and fixed sizes of the dialog image buttons and the hand cursor of the
 * windows' buttons, reading both from the client's picture store.
 */
#include "windows/window_pictures.h"

#include "core/picture_store.h"
#include "core/table_core.h"

namespace varlemo {
namespace {

constexpr int kCustomCursor = 99;
constexpr long kFirstSwitchPicture = 134;

}  // namespace

bool LoadButtonPicture(TableCore& client, Control& button, long resourceId) {
  if (!LoadResPicture(client.pictures, button, resourceId)) return false;
  // Ids from 134 up get the switch size and lower ids the OK/Cancel size. The size is changed only
  // after a picture has loaded.
  if (resourceId >= kFirstSwitchPicture) {
    button.Width = 64;
    button.Height = 26;
  } else {
    button.Width = 70;
    button.Height = 29;
  }
  return true;
}

void GiveHandCursor(TableCore& client, Control& control) {
  if (PictureBytes cursor = client.pictures.FindDesign("cursor_hand"))
    control.MouseIcon = Picture{0, "cursor_hand", std::move(cursor)};
  control.MousePointer = kCustomCursor;
}

}  // namespace varlemo
