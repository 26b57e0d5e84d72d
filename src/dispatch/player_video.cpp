#include "dispatch/player_video.h"

#include <string>

#include "core/own_camera.h"
#include "core/side_windows.h"
#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {

namespace {
constexpr double kCameraHeightCut = 10;  // pixels off the avatar's height, times ScaleX
}

void ResetRemoteViews(Client& client) {
  for (long seat = 1; seat <= 3; ++seat) ResetRemoteSeatView(client, seat);
}

void RequestSeatVideo(Client& client, long pos) {
  if (pos == 0 || client.state.login.VideoRequested != kTrue) return;
  const VideoComponent& relay = client.platform.Video();
  const std::string& name = client.state.custom[pos].userName;
  const int16_t count = relay.ChannelCount();
  auto peerOn = [&](long channel) {
    return channel <= count ? relay.UserID(static_cast<int16_t>(channel)) : std::string();
  };
  long chan = pos;
  for (int16_t c = 1; c <= count; ++c) {
    if (name == relay.UserID(c)) {
      chan = c;
      break;
    }
    if (name != peerOn(chan) && relay.ChannelState(c) <= kVideoChannelFree) chan = c;
  }
  if (chan > count) return;
  const auto channel = static_cast<int16_t>(chan);
  if (relay.ChannelState(channel) < kVideoChannelLinked)
    client.platform.Video().RequestVideo(channel, name);
}

void StartCameraForOwnProfile(Client& client) {
  StartOwnCamera(client, kCameraHeightCut * client.state.ScaleX);
}

}  // namespace varlemo
