/*
 * Picks a relay video channel for a player and asks for the video on it, and finds a remote seat
 * by account name.
 */
#include "core/video_channels.h"

#include "core/table_core.h"

namespace varlemo {

void AskForPlayerVideo(TableCore& client, const std::string& name, long start, bool stopAtMatch) {
  VideoComponent& relay = client.platform.Video();
  const int16_t count = relay.ChannelCount();
  auto peerOn = [&](long channel) {
    return channel >= 1 && channel <= count ? relay.UserID(static_cast<int16_t>(channel))
                                            : std::string();
  };
  long chan = start;
  for (int16_t c = 1; c <= count; ++c) {
    if (name == relay.UserID(c)) {
      chan = c;
      if (stopAtMatch) break;
    } else if (name != peerOn(chan) && relay.ChannelState(c) <= kVideoChannelFree) {
      chan = c;
    }
  }
  if (chan < 1 || chan > count) return;
  const auto channel = static_cast<int16_t>(chan);
  // Asks only while the channel state is below linked.
  if (relay.ChannelState(channel) < kVideoChannelLinked) relay.RequestVideo(channel, name);
}

long RemoteSeatOf(const TableState& state, const std::string& name) {
  if (name.empty()) return 0;
  for (long seat = 1; seat <= 3; ++seat)
    if (state.custom[seat].userName == name) return seat;
  return 0;
}

}  // namespace varlemo
