#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/video_frame.h"

namespace varlemo {

class Control;

// Login states of the relay link (StateChange): 2 logged in, any other value not.
constexpr int16_t kVideoRelayOffline = 0;
constexpr int16_t kVideoRelayLoggedIn = 2;
// Channel states (ChannelState, ChannelStateChange): 0 free; below 10 not linked, 5 while a
// request is under way; 10 and above linked: 15 at full rate, 14 while the peer falls behind.
constexpr int16_t kVideoChannelFree = 0;
constexpr int16_t kVideoChannelRequesting = 5;
constexpr int16_t kVideoChannelLinked = 10;
constexpr int16_t kVideoChannelSlow = 14;
constexpr int16_t kVideoChannelFullRate = 15;

// What the component reports. Each runs from the event loop, never from inside one of the
// component's own calls. A view's mouse moves come as its control's own mouseMove event.
struct VideoEvents {
  // A frame from the peer on a linked channel (a BMP frame, or empty when the peer sent no
  // picture).
  std::function<void(int16_t channel, const VideoFrame& frame)> FrameReceived;
  // The relay login: 2 logged in; 0 refused, dropped or logged out.
  std::function<void(int16_t state)> StateChange;
  std::function<void(int16_t channel, int16_t state)> ChannelStateChange;
  // A picture of the own camera (a BMP frame).
  std::function<void(const VideoFrame& frame)> FrameCaptured;
};

// The webcam component of the table: the own camera `vcap1`, the link `P2PSocket1` to the
// video relay that carries the seats' video on channels 1..ChannelCount, and the views
// `vshow1` that show frames. A camera or view is hosted by a Video control of the table,
// whose place, size and visibility are its own.
class VideoComponent {
 public:
  virtual ~VideoComponent() = default;

  // The relay link. Channel arguments outside 1..ChannelCount throw ClientError.
  virtual void SetRelayHost(const std::string& host) = 0;
  virtual void SetRelayPort(int32_t port) = 0;
  // 1..3 channels; another count throws ClientError.
  virtual void SetChannelCount(int16_t channels) = 0;
  virtual int16_t ChannelCount() const = 0;
  // The result comes as StateChange.
  virtual void Login(const std::string& userName) = 0;
  virtual void Logout() = 0;
  // The account of the peer on the channel; "" when none.
  virtual std::string UserID(int16_t channel) const = 0;
  virtual int16_t ChannelState(int16_t channel) const = 0;
  // Asks for a link with the account on a free channel, which reads 5 at once; progress
  // comes as ChannelStateChange. A request on a channel that is not free is ignored.
  virtual void RequestVideo(int16_t channel, const std::string& userName) = 0;
  virtual void CloseChannel(int16_t channel) = 0;
  // Sent to the peer when the channel is linked, dropped otherwise.
  virtual void SendCaptureInfo(int16_t channel, const std::string& captureInfo) = 0;
  virtual void SendCaptureMode(int16_t channel, int16_t captureMode) = 0;
  virtual void SendFrame(int16_t channel, const VideoFrame& frame) = 0;

  // The camera; its pictures show in the host control given to Initialize.
  virtual void Initialize(Control& host) = 0;
  virtual void SetCaptureSwitchA(bool on) = 0;
  virtual void SetCaptureSwitchB(bool on) = 0;
  virtual void SetCaptureSwitchC(bool on) = 0;
  virtual void SetCaptureMode(int16_t mode) = 0;
  virtual int16_t CaptureMode() const = 0;
  virtual std::string CaptureInfo() const = 0;
  // 0: the camera runs and frames follow as FrameCaptured; other: no camera or camera in use.
  virtual int16_t StartCapture() = 0;
  virtual void StopCapture() = 0;
  virtual void Close() = 0;

  // The views: a Video control shows the last frame it was given, scaled to its size.
  virtual void ShowFrame(Control& view, const VideoFrame& frame) = 0;
  virtual void SetViewSwitchA(Control& view, bool on) = 0;
  virtual void SetViewSwitchB(Control& view, bool on) = 0;

  VideoEvents events;
};

// A machine without camera and relay: capture never starts, every channel is free and has no
// peer, and nothing is reported.
class NoVideoComponent : public VideoComponent {
 public:
  static constexpr int16_t kNoDevice = 1;

  void SetRelayHost(const std::string&) override {}
  void SetRelayPort(int32_t) override {}
  void SetChannelCount(int16_t channels) override;
  int16_t ChannelCount() const override { return channels_; }
  void Login(const std::string&) override {}
  void Logout() override {}
  std::string UserID(int16_t channel) const override;
  int16_t ChannelState(int16_t channel) const override;
  void RequestVideo(int16_t channel, const std::string&) override { CheckChannel(channel); }
  void CloseChannel(int16_t channel) override { CheckChannel(channel); }
  void SendCaptureInfo(int16_t channel, const std::string&) override { CheckChannel(channel); }
  void SendCaptureMode(int16_t channel, int16_t) override { CheckChannel(channel); }
  void SendFrame(int16_t channel, const VideoFrame&) override { CheckChannel(channel); }

  void Initialize(Control&) override {}
  void SetCaptureSwitchA(bool) override {}
  void SetCaptureSwitchB(bool) override {}
  void SetCaptureSwitchC(bool) override {}
  void SetCaptureMode(int16_t mode) override { captureMode_ = mode; }
  int16_t CaptureMode() const override { return captureMode_; }
  std::string CaptureInfo() const override { return {}; }
  int16_t StartCapture() override { return kNoDevice; }
  void StopCapture() override {}
  void Close() override {}

  void ShowFrame(Control& view, const VideoFrame& frame) override { PutFrameOnView(view, frame); }
  void SetViewSwitchA(Control&, bool) override {}
  void SetViewSwitchB(Control&, bool) override {}

 private:
  void CheckChannel(int16_t channel) const;
  int16_t channels_ = 3;
  int16_t captureMode_ = 0;
};

// Throws ClientError unless the channel is one of 1..count.
void CheckVideoChannel(int16_t channel, int16_t count);
// Throws ClientError unless the count is one of 1..3.
void CheckVideoChannelCount(int16_t count);

}  // namespace varlemo
