/*
 * Takes video windows, and one remote seat's table controls, out of view. Seat numbers go straight
 * to RemoteVideo's lookups, which throw outside their ranges.
 */
#include "windows/video/seat_views.h"

#include "core/table_core.h"
#include "windows/video/remote_video.h"

namespace varlemo {

void UnloadVisibleVideoWindows(RemoteVideo& video) {
  for (long seat = 0; seat <= 3; ++seat) {
    Form& window = video.Window(seat);
    // Windows that are already hidden stay loaded.
    if (window.Visible) window.Unload();
  }
}

void ResetRemoteSeatView(TableCore& client, RemoteVideo& video, long seat) {
  TableControls& ui = client.ui;
  video.VideoBlocked[seat] = 0;
  video.VideoStarted[seat] = 0;
  ui.PicLocal(seat).Visible = false;
  ui.ImgShow(seat).Visible = false;
  ui.ImgKuang(seat).Visible = false;
  ui.vshow1(seat).Visible = false;
  Form& window = video.RemoteWindow(seat);
  window.Visible = false;
  window.Unload();
}

}  // namespace varlemo
