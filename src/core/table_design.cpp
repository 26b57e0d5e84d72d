/*
 * Fills each control listed in the design pictures with its named picture from the store, as its
 * mouse cursor when the entry is marked cursor and as its picture otherwise, then sets the main
 * window's icon.
 */
#include "core/table_design.h"

#include "core/picture_store.h"
#include "core/table_controls.h"

namespace varlemo {

void LoadTableDesignPictures(const PictureStore& store, TableControls& ui) {
  for (const DesignPicture& d : ui.designPictures) {
    PictureBytes bytes = store.FindDesign(d.name);
    if (!bytes) continue;
    PictureProperty& target = d.cursor ? d.control->MouseIcon : d.control->picture;
    target = Picture{0, d.name, std::move(bytes)};
  }
  if (PictureBytes icon = store.FindDesign("window_icon"))
    ui.MainForm.Icon = Picture{0, "window_icon", std::move(icon)};
}

}  // namespace varlemo
