/*
 * Checks channel numbers and channel counts against their ranges and throws ClientError outside
 * them. It also gives the component without camera or relay a channel count of its own, whose
 * channels read free with no peer.
 */
#include "platform/video_component.h"

#include "platform/client_error.h"

namespace varlemo {

void CheckVideoChannel(int16_t channel, int16_t count) {
  if (channel < 1 || channel > count) ThrowIndexError("video channel", channel, 1, count);
}

void CheckVideoChannelCount(int16_t count) {
  if (count < 1 || count > 3)
    throw ClientError("video channel count " + std::to_string(count) + " outside 1..3");
}

void NoVideoComponent::SetChannelCount(int16_t channels) {
  CheckVideoChannelCount(channels);
  channels_ = channels;
}

std::string NoVideoComponent::UserID(int16_t channel) const {
  CheckChannel(channel);
  return {};
}

int16_t NoVideoComponent::ChannelState(int16_t channel) const {
  CheckChannel(channel);
  return kVideoChannelFree;
}

void NoVideoComponent::CheckChannel(int16_t channel) const {
  CheckVideoChannel(channel, channels_);
}

}  // namespace varlemo
