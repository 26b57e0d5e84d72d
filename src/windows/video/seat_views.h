#pragma once

namespace varlemo {

class TableCore;
struct RemoteVideo;

// Unloads each video window (frm_Local, frm_Remote1..3) that is visible.
void UnloadVisibleVideoWindows(RemoteVideo& video);

// Takes a remote seat's video off the table (seat 1..3): not blocked, no frame yet, its
// toolbar, open icon, frame and view hidden, its video window hidden and unloaded.
void ResetRemoteSeatView(TableCore& client, RemoteVideo& video, long seat);

}  // namespace varlemo
