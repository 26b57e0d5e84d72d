#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTcpSocket>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/qt_camera.h"
#include "platform/relay_session.h"
#include "platform/video_component.h"

namespace varlemo::qt {

// The video component on Qt: the own camera (QtCamera), the relay link on a QTcpSocket
// speaking the relay protocol, and views that are Video controls of the model. Frames go
// to the relay as JPEG and come back as BMP frames; a peer's picture larger than a frame or
// that does not decode is dropped, and logged once per link.
//
// Events run from the Qt event loop: those that follow the component's own calls (a request
// marking its channel, a logout) are posted, so no handler runs inside a call.
class QtVideoComponent : public VideoComponent {
 public:
  // Bytes waiting to go to the relay above which frames are dropped rather than queued.
  static constexpr qint64 kMaxSendBacklog = 1024 * 1024;
  static constexpr char kCaptureInfo[] = "320x240/10";
  // What one pass takes from the relay before the loop runs again, and what Qt keeps read
  // ahead of it: a relay that sends faster than this waits in its socket.
  static constexpr qint64 kReadPerPass = 256 * 1024;
  static constexpr qint64 kReadAhead = 1024 * 1024;
  // At most one decode a channel in this time; a newer frame meanwhile replaces the one
  // waiting, which is decoded when the time is up.
  static constexpr int kDecodeGapMs = 66;

  // log: one line for the operator. onCallbackError: an error that escaped an event handler
  // (nothing may unwind through Qt).
  QtVideoComponent(std::function<void(const std::string&)> log,
                   std::function<void(std::exception_ptr)> onCallbackError);
  ~QtVideoComponent() override;

  void SetRelayHost(const std::string& host) override { host_ = host; }
  void SetRelayPort(int32_t port) override { port_ = port; }
  void SetChannelCount(int16_t channels) override;
  int16_t ChannelCount() const override { return session_.ChannelCount(); }
  void Login(const std::string& userName) override;
  void Logout() override;
  std::string UserID(int16_t channel) const override { return session_.UserID(channel); }
  int16_t ChannelState(int16_t channel) const override { return session_.ChannelState(channel); }
  void RequestVideo(int16_t channel, const std::string& userName) override;
  void CloseChannel(int16_t channel) override;
  void SendCaptureInfo(int16_t channel, const std::string& captureInfo) override;
  void SendCaptureMode(int16_t channel, int16_t captureMode) override;
  void SendFrame(int16_t channel, const VideoFrame& frame) override;

  void Initialize(Control& host) override { cameraHost_ = &host; }
  // The switches are taken and change nothing: the camera always shows in its host and a
  // view always scales its frame to its size.
  void SetCaptureSwitchA(bool) override {}
  void SetCaptureSwitchB(bool) override {}
  void SetCaptureSwitchC(bool) override {}
  // Every mode captures 320 x 240 at up to 10 frames a second; the mode is kept as given.
  void SetCaptureMode(int16_t mode) override { captureMode_ = mode; }
  int16_t CaptureMode() const override { return captureMode_; }
  std::string CaptureInfo() const override { return kCaptureInfo; }
  int16_t StartCapture() override { return camera_.Start(); }
  void StopCapture() override { camera_.Stop(); }
  void Close() override { camera_.Close(); }

  void ShowFrame(Control& view, const VideoFrame& frame) override { PutFrameOnView(view, frame); }
  void SetViewSwitchA(Control&, bool) override {}
  void SetViewSwitchB(Control&, bool) override {}

 private:
  // Sends what the session queued, closes a finished session's connection and posts its
  // events.
  void Flush();
  void DispatchEvents();
  void DeliverFrame(int16_t channel, const std::vector<uint8_t>& jpeg);
  void Fire(const std::function<void()>& callback);
  void OnReadyRead();
  void ReadPass();
  // Decodes and shows the frame now, or keeps it for when its channel may decode again.
  void PaceFrame(int16_t channel, std::vector<uint8_t> jpeg);
  void DecodeWaiting(int16_t channel);
  void OnLost();
  void Abort();
  const std::vector<uint8_t>* JpegOf(const VideoFrame& frame);

  std::function<void(const std::string&)> log_;
  std::function<void(std::exception_ptr)> onCallbackError_;
  std::string host_;
  int32_t port_ = 0;
  RelaySession session_;
  QTcpSocket socket_;
  QObject context_;  // owns the posted dispatch, which dies with the component
  bool closing_ = false;
  bool dispatchPosted_ = false;
  bool readPosted_ = false;
  struct Paced {
    std::optional<std::vector<uint8_t>> waiting;
    qint64 lastDecode = -1;  // ms on clock_
    bool timerSet = false;
  };
  std::array<Paced, kRelayChannels> paced_;
  QElapsedTimer clock_;
  std::vector<RelaySession::Event> pending_;
  Control* cameraHost_ = nullptr;
  int16_t captureMode_ = 0;
  QtCamera camera_;
  // The last frame sent and its JPEG: a frame goes to every linked channel in turn.
  VideoFrame lastFrame_;
  std::vector<uint8_t> lastJpeg_;
};

}  // namespace varlemo::qt
