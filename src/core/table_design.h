#pragma once

namespace varlemo {

class PictureStore;
struct TableControls;

// Loads the window design's own pictures and cursors into their controls. A picture the
// store lacks leaves its control without one.
void LoadTableDesignPictures(const PictureStore& store, TableControls& ui);

}  // namespace varlemo
