#pragma once

namespace varlemo {

class Client;

// The toolbars under the video pictures: the own PicLocal(0) with the icons ImCmd(0..3)
// (album, zoom, photo, music box) and one PicLocal(i) per remote seat i with ImCmd(4i..4i+3)
// (block, zoom, photo, add friend).

void ImCmd_Click(Client& client, long index);
// The mouse over an icon: its hover picture; over an own icon also the label Tiplbl.
void ImCmd_MouseMove(Client& client, long index);
// The mouse over a toolbar's background: every icon's normal picture, the label hidden.
void PicLocal_MouseMove(Client& client, long index);

// Opens the seat's video window (0 own camera) beside the table, or unloads it when it is up.
void ToggleVideoWindow(Client& client, long seat);
// Blocks a remote seat's video: view, toolbar and frame picture go, "打开视频" shows.
void BlockSeatVideo(Client& client, long seat);

void InstallVideoToolbar(Client& client);

}  // namespace varlemo
