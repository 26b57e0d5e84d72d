/*
 * Lays out the video area on Pic1. It places the own capture view and, for each of the three
 * remote seats, a stretched frame, a video view and an open-video icon. It then adds the own
 * toolbar with four icons, the three remote toolbars with four tooltip icons each, and the tip
 * label. Each remote seat k takes its positions from index k - 1 of the arrays.
 */
#include <string>

#include "core/table_controls.h"
#include "core/table_places.h"

namespace varlemo {

using namespace table_places;

void PlaceVideoControls(TableControls& ui) {
  Place(ui.vcap1, ui.Pic1, 16, 672, 65, 73, true);
  const double frameLeft[3] = {0, 344, 680};
  const double viewPlace[3][2] = {{0, 0}, {336, 40}, {648, 40}};
  const double showLeft[3] = {48, 392, 736};
  for (long k = 1; k <= 3; ++k) {
    Stretched(Place(ui.ImgKuang(k), ui.Pic1, frameLeft[k - 1], 0, 126, 105, true));
    AddDesignPicture(ui, ui.ImgKuang(k), "video_frame");
    Place(ui.vshow1(k), ui.Pic1, viewPlace[k - 1][0], viewPlace[k - 1][1], 105, 57, true);
    Stretched(Place(ui.ImgShow(k), ui.Pic1, showLeft[k - 1], 112, 16, 14, true)).ToolTipText =
        "打开视频";
    AddDesignPicture(ui, ui.ImgShow(k), "open_video_icon");
  }

  Place(ui.PicLocal(0), ui.Pic1, 16, 632, 87, 18, true);
  AddDesignPicture(ui, ui.PicLocal(0), "toolbar_own");
  const double ownIconLeft[4] = {3.33, 24, 45.33, 64};
  // The own toolbar's icons are ImCmd 0..3 inside PicLocal(0); only ImCmd(0) gets the hand cursor.
  for (long j = 0; j <= 3; ++j) {
    Place(ui.ImCmd(j), ui.PicLocal(0), ownIconLeft[j], 0, 16, 14, true);
    AddDesignPicture(ui, ui.ImCmd(j), "toolbar_own_icon_" + std::to_string(j));
  }
  AddHandCursor(ui, ui.ImCmd(0), true);
  const double barPlace[3][2] = {{136, 96}, {472, 88}, {808, 88}};
  const char* const tips[4] = {"屏蔽", "放大", "照相", "加为好友"};
  for (long k = 1; k <= 3; ++k) {
    Place(ui.PicLocal(k), ui.Pic1, barPlace[k - 1][0], barPlace[k - 1][1], 145, 17, true);
    AddDesignPicture(ui, ui.PicLocal(k), "toolbar_remote");
    for (long j = 0; j <= 3; ++j) {
      // Remote toolbar k holds ImCmd(4k) to ImCmd(4k + 3), 32 design pixels apart starting at 8:
      // for k = 2 and j = 3, ImCmd(11) sits at 104.
      Control& icon = Place(ui.ImCmd(4 * k + j), ui.PicLocal(k), 8 + 32 * j, 0, 16, 14, true);
      icon.ToolTipText = tips[j];
      AddDesignPicture(ui, icon, "toolbar_remote_icon_" + std::to_string(j));
    }
  }
  Place(ui.Tiplbl, ui.Pic1, 248, 560, 54, 14, false);
  ui.Tiplbl.BackColor = kTipBack;
  ui.Tiplbl.Alignment = 2;
  ui.Tiplbl.Locked = true;
}

}  // namespace varlemo
