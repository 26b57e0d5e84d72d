#pragma once

#include "platform/controls.h"
#include "windows/video/remote_video.h"
#include "windows/video/video_geometry.h"

namespace varlemo {

class TableCore;

// The enlarged video windows frm_Local and frm_Remote1..3.

// Loading: on top of the other windows at the screen's corner, the normal size with its frame
// picture, view and buttons.
void VideoWindow_Load(TableCore& client, VideoWindow& window);
// A left press on the window's own surface lets the window system move it with the mouse;
// other buttons do nothing.
void VideoWindow_MouseDown(VideoWindow& window, MouseButton button);
// Button 0 unloads the window, 1 enlarges it, 2 shrinks it.
void VideoWindow_ImgCmdClick(TableCore& client, RemoteVideo& video, VideoWindow& window,
                             long index);
// Gives the window another size: its frame picture, size, place beside the table, view, and
// buttons; the seat's last frame is drawn again 100 ms later.
void ChangeVideoWindowSize(TableCore& client, RemoteVideo& video, VideoWindow& window,
                           VideoWindowSize size);

// The table window's place and size on the screen, in twips.
TwipRect TableWindowRect(const TableCore& client);

// Connects the four windows' load, press and button events and gives the buttons their
// pictures.
void InstallVideoWindows(TableCore& client, RemoteVideo& video);

}  // namespace varlemo
