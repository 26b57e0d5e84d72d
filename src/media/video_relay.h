#pragma once

#include <cstdint>

#include "platform/video_frame.h"

namespace varlemo {

class Client;

// The table's side of the video relay: the relay login, the own frames to the seated players,
// the other seats' frames in their views and windows.

// The relay login: the first one asks for the video of every seated player.
void P2PSocket1_StateChange(Client& client, int16_t state);
// A channel linked at 14 or 15 gets the camera's description, its mode and its last frame,
// when its peer is a seated player.
void P2PSocket1_ChannelStateChange(Client& client, int16_t channel, int16_t state);
// A remote seat's frame: into its view and its open window, unless the seat is blocked.
void P2PSocket1_FrameReceived(Client& client, int16_t channel, const VideoFrame& frame);
// An own camera frame: kept, sent to the seated players' linked channels (at full rate or
// throttled) and shown in the own window.
void vcap1_FrameCaptured(Client& client, const VideoFrame& frame);
// 30 ms after a remote seat's view was shown: its last frame once more.
void Timer_Vshow_Timer(Client& client, long seat);
// 100 ms after a video window opened or changed size: the last frame of ZoomSeat in it.
void Timer_Zoom_Timer(Client& client);
// "打开视频" of a remote seat: its video shows again.
void ImgShow_Click(Client& client, long seat);

// Connects the component's events, the timers and the open icons. A failing component call
// is logged and the event goes no further.
void InstallVideoRelay(Client& client);

}  // namespace varlemo
