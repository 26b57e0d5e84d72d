#pragma once

#include <string>
#include <vector>

#include "platform/video_component.h"
#include "platform/web_banner.h"

namespace varlemo::headless {

// The video component of the tests: no camera unless a test gives StartCapture another
// result; every call is recorded as a line ("OpenCapture", "camera 4 = -1", "view 2: 1 = -1",
// "CloseChannel 2", "RelayLogin alice").
class RecordedVideo : public VideoComponent {
 public:
  void OpenCapture() override { calls.push_back("OpenCapture"); }
  void SetCameraProperty(int number, int16_t value) override {
    calls.push_back("camera " + std::to_string(number) + " = " + std::to_string(value));
  }
  int16_t StartCapture() override {
    calls.push_back("StartCapture");
    return startCaptureResult;
  }
  void StopCapture() override { calls.push_back("StopCapture"); }
  void CloseCapture() override { calls.push_back("CloseCapture"); }
  void SetViewProperty(int view, int number, int16_t value) override {
    calls.push_back("view " + std::to_string(view) + ": " + std::to_string(number) + " = " +
                    std::to_string(value));
  }
  void CloseChannel(int16_t channel) override {
    calls.push_back("CloseChannel " + std::to_string(channel));
  }
  void SetRelayHost(const std::string& host) override { calls.push_back("RelayHost = " + host); }
  void SetRelayPort(int32_t port) override {
    calls.push_back("RelayPort = " + std::to_string(port));
  }
  void SetChannelCount(int16_t channels) override {
    calls.push_back("ChannelCount = " + std::to_string(channels));
  }
  void RelayLogin(const std::string& account) override { calls.push_back("RelayLogin " + account); }
  void RelayLogout() override { calls.push_back("RelayLogout"); }

  int16_t startCaptureResult = NoVideoComponent::kNoDevice;
  std::vector<std::string> calls;
};

// A banner that never loads and keeps the addresses it was asked for.
class RecordedBanner : public NeverLoadingBanner {
 public:
  void Navigate(const std::string& url) override { navigated.push_back(url); }
  std::vector<std::string> navigated;
};

}  // namespace varlemo::headless
