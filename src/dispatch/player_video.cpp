/*
 * Thin wrappers that turn a player-information frame's needs into video calls, skipping the own
 * position and any request before VideoRequested is set.
 */
#include "dispatch/player_video.h"

#include "core/own_camera.h"
#include "core/video_channels.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "windows/video/seat_views.h"

namespace varlemo {

namespace {
constexpr double kCameraHeightCut = 10;  // pixels off the avatar's height, times ScaleX
}

void ResetRemoteViews(Client& client) {
  for (long seat = 1; seat <= 3; ++seat) ResetRemoteSeatView(client, client.windows.video, seat);
}

void RequestSeatVideo(Client& client, long pos) {
  // Position 0 is the own seat, which has no remote video to ask for.
  if (pos == 0 || client.state.login.VideoRequested != kTrue) return;
  AskForPlayerVideo(client, client.state.custom[pos].userName, pos, true);
}

void StartCameraForOwnProfile(Client& client) {
  StartOwnCamera(client, kCameraHeightCut * client.state.ScaleX);
}

}  // namespace varlemo
