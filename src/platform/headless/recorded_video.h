#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/video_component.h"
#include "platform/web_banner.h"

namespace varlemo::headless {

// The video component of the tests: a scriptable fake. Every call is recorded as a line
// ("Login alice", "RequestVideo 2 bob", "CaptureMode = 2", "ShowFrame vshow1(3) (54 bytes)").
// There is no camera unless a test gives StartCapture another result, and no relay: the
// test sets the channels and raises the events. Like the real component it checks channel
// numbers, marks a requested channel 5 and a closed one 0 at once, and views keep the last
// BMP frame they were given.
class RecordedVideo : public VideoComponent {
 public:
  void SetRelayHost(const std::string& host) override;
  void SetRelayPort(int32_t port) override;
  void SetChannelCount(int16_t channels) override;
  int16_t ChannelCount() const override { return channelCount_; }
  void Login(const std::string& userName) override;
  void Logout() override;
  std::string UserID(int16_t channel) const override;
  int16_t ChannelState(int16_t channel) const override;
  void RequestVideo(int16_t channel, const std::string& userName) override;
  void CloseChannel(int16_t channel) override;
  void SendCaptureInfo(int16_t channel, const std::string& captureInfo) override;
  void SendCaptureMode(int16_t channel, int16_t captureMode) override;
  void SendFrame(int16_t channel, const VideoFrame& frame) override;

  void Initialize(Control& host) override;
  void SetCaptureSwitchA(bool on) override;
  void SetCaptureSwitchB(bool on) override;
  void SetCaptureSwitchC(bool on) override;
  void SetCaptureMode(int16_t mode) override;
  int16_t CaptureMode() const override { return captureMode_; }
  std::string CaptureInfo() const override { return captureInfo; }
  int16_t StartCapture() override;
  void StopCapture() override;
  void Close() override;

  void ShowFrame(Control& view, const VideoFrame& frame) override;
  void SetViewSwitchA(Control& view, bool on) override;
  void SetViewSwitchB(Control& view, bool on) override;

  // Script: a channel's state and peer, without an event.
  void SetChannel(int16_t channel, int16_t state, const std::string& userId);
  // Script: the events, raised at once. A channel event also sets the channel's state.
  void RaiseStateChange(int16_t state);
  void RaiseChannelStateChange(int16_t channel, int16_t state);
  void RaiseFrameReceived(int16_t channel, const VideoFrame& frame);
  // Puts the frame on the camera's host control, as a running camera does, and raises it.
  void RaiseFrameCaptured(const VideoFrame& frame);

  int16_t startCaptureResult = NoVideoComponent::kNoDevice;
  std::string captureInfo = "320x240/10";
  std::vector<std::string> calls;
  std::vector<std::pair<int16_t, VideoFrame>> sentFrames;  // SendFrame's arguments
  Control* cameraHost = nullptr;                           // given to Initialize

 private:
  struct Channel {
    int16_t state = kVideoChannelFree;
    std::string user;
  };
  Channel& At(int16_t channel);
  const Channel& At(int16_t channel) const;

  int16_t channelCount_ = 3;
  int16_t captureMode_ = 0;
  std::array<Channel, 3> channels_;
};

// A banner that never loads and keeps the addresses it was asked for, and the size of its
// place when it was asked.
class RecordedBanner : public NeverLoadingBanner {
 public:
  void Navigate(const std::string& url) override { navigated.push_back(url); }
  void SetViewSize(double width, double height) override { viewSize = {width, height}; }
  std::vector<std::string> navigated;
  std::pair<double, double> viewSize{0, 0};
};

}  // namespace varlemo::headless
