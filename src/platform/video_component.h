#pragma once

#include <cstdint>
#include <string>

namespace varlemo {

// The webcam component behind the table's camera view `vcap1` and the three remote views
// `vshow1(1..3)`. Properties go by the component's own numbering; Boolean properties take
// -1 for true and 0 for false. The same component carries the seats' video relay.
class VideoComponent {
 public:
  virtual ~VideoComponent() = default;
  virtual void OpenCapture() = 0;
  virtual void SetCameraProperty(int number, int16_t value) = 0;
  // 0 when the camera runs; non-zero when there is no camera or it is in use.
  virtual int16_t StartCapture() = 0;
  virtual void StopCapture() = 0;
  virtual void CloseCapture() = 0;
  virtual void SetViewProperty(int view, int number, int16_t value) = 0;
  // The video relay: closes the peer-to-peer channel 1..3 of a remote seat.
  virtual void CloseChannel(int16_t channel) = 0;

  // The peer-to-peer relay that carries the seats' video: its server, port and number of
  // channels, and the account logged in to it. A component without a relay ignores them.
  virtual void SetRelayHost(const std::string& /*host*/) {}
  virtual void SetRelayPort(int32_t /*port*/) {}
  virtual void SetChannelCount(int16_t /*channels*/) {}
  virtual void RelayLogin(const std::string& /*account*/) {}
  virtual void RelayLogout() {}
};

// A machine without a camera: capture never starts and the views show nothing.
class NoVideoComponent : public VideoComponent {
 public:
  static constexpr int16_t kNoDevice = 1;
  void OpenCapture() override {}
  void SetCameraProperty(int, int16_t) override {}
  int16_t StartCapture() override { return kNoDevice; }
  void StopCapture() override {}
  void CloseCapture() override {}
  void SetViewProperty(int, int, int16_t) override {}
  void CloseChannel(int16_t) override {}
};

}  // namespace varlemo
