#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/qt_video_component.h"
#include "platform/relay_session.h"

namespace varlemo::video_test {

// Runs the Qt event loop until the condition holds or the time is up; the condition's last
// answer. The time is generous: the machine may be busy with other work.
inline bool RunUntil(const std::function<bool()>& done, int milliseconds = 15000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

inline void RunFor(int milliseconds) {
  RunUntil([] { return false; }, milliseconds);
}

// The Qt video component set up as the table sets it up (relay on the host, port 8888,
// three channels), with everything it reports recorded.
struct RecordedComponent {
  explicit RecordedComponent(const std::string& host)
      : video([this](const std::string& line) { logs.push_back(line); },
              [this](std::exception_ptr) { ++errors; }) {
    video.SetRelayHost(host);
    video.SetRelayPort(8888);
    video.SetChannelCount(3);
    video.events.StateChange = [this](int16_t state) { states.push_back(state); };
    video.events.ChannelStateChange = [this](int16_t channel, int16_t state) {
      channelEvents.emplace_back(channel, state);
    };
    video.events.FrameReceived = [this](int16_t channel, const VideoFrame& frame) {
      frames.emplace_back(channel, frame);
    };
  }

  // Logs in and waits for the answer; true when logged in, otherwise what came instead.
  ::testing::AssertionResult LogIn(const std::string& name) {
    const size_t before = states.size();
    video.Login(name);
    if (!RunUntil([&] { return states.size() > before; }))
      return ::testing::AssertionFailure() << "no answer to the login of " << name << Logs();
    if (states.back() != kVideoRelayLoggedIn)
      return ::testing::AssertionFailure() << name << " got state " << states.back() << Logs();
    return ::testing::AssertionSuccess();
  }
  std::string Logs() const {
    std::string all;
    for (const std::string& line : logs) all += "\n  " + line;
    return all;
  }
  // The channels linked with the account.
  std::vector<int16_t> LinkedWith(const std::string& name) const {
    std::vector<int16_t> out;
    for (int16_t c = 1; c <= video.ChannelCount(); ++c)
      if (video.ChannelState(c) >= kVideoChannelLinked && video.UserID(c) == name) out.push_back(c);
    return out;
  }
  int LinkedCount() const {
    int n = 0;
    for (int16_t c = 1; c <= video.ChannelCount(); ++c) n += video.ChannelState(c) >= 10 ? 1 : 0;
    return n;
  }

  qt::QtVideoComponent video;
  std::vector<int16_t> states;
  std::vector<std::pair<int16_t, int16_t>> channelEvents;
  std::vector<std::pair<int16_t, VideoFrame>> frames;
  std::vector<std::string> logs;
  int errors = 0;
};

}  // namespace varlemo::video_test
