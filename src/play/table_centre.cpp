/*
 * Converts the table picture's twips to pixels, then centres the tile by its old size before
 * resizing it.
 */
#include "play/table_centre.h"

namespace varlemo {

void LayInTableCentre(TableCore& client, Control& tile, double width, double height) {
  const Control& table = client.ui.Pic1;
  tile.Move((table.Width / kTwipsPerPixel - tile.Width) / 2,
            (table.Height / kTwipsPerPixel - tile.Height) / 2, width, height);
}

}  // namespace varlemo
