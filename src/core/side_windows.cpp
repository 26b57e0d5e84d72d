/*
 * Unloads the visible video windows and returns one remote seat's view, with its toolbar, frame
 * and open icon, to its start.
 */
#include "core/side_windows.h"

#include "core/table_core.h"

namespace varlemo {

void UnloadVisibleVideoWindows(TableCore& client) {
  RemoteVideo& video = client.remoteVideo;
  // Covers seats 0..3; a window that is not visible is left loaded.
  for (long seat = 0; seat <= 3; ++seat) {
    Form& window = video.Window(seat);
    if (window.Visible) window.Unload();
  }
}

void ResetRemoteSeatView(TableCore& client, long seat) {
  RemoteVideo& video = client.remoteVideo;
  TableControls& ui = client.ui;
  // seat must lie in 1..3: RemoteWindow throws for any other seat.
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
