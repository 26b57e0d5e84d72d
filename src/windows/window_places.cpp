/*
 * Centres a window over the table picture, rounding its place to whole pixels.
 */
#include "windows/window_places.h"

#include <cmath>

#include "core/table_controls.h"

namespace varlemo {

void CentreOverTable(const TableControls& ui, Form& window) {
  const Form& table = ui.MainForm;
  const Control& pic1 = ui.Pic1;
  // For example, with the table's left at 100 px, Pic1 600 px wide and the window 200 px wide, x =
  // 100 + (600 − 200) / 2 = 300 px, which is then turned back into twips.
  const double x =
      std::nearbyint(table.Left / kTwipsPerPixel +
                     (pic1.Width / kTwipsPerPixel - window.Width / kTwipsPerPixel) / 2);
  const double y =
      std::nearbyint(table.Top / kTwipsPerPixel +
                     (pic1.Height / kTwipsPerPixel - window.Height / kTwipsPerPixel) / 2);
  window.SetTopMost(true);
  window.Left = x * kTwipsPerPixel;
  window.Top = y * kTwipsPerPixel;
}

}  // namespace varlemo
