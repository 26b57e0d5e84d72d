// The own camera of the Qt video component. The machine of the tests has no video input;
// VARLEMO_CAMERA=pattern gives the moving test pattern through the camera's frame path.

#include <gtest/gtest.h>

#include <QCameraDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <cstdlib>

#include "platform/controls.h"
#include "video_fixture.h"

namespace varlemo::video_test {
namespace {

// Builds the component on the host control, logs its lines into logs, and records each captured
// frame with the milliseconds since construction.
struct CameraRun {
  CameraRun() : video([this](const std::string& line) { logs.push_back(line); }, nullptr) {
    video.Initialize(host);
    video.events.FrameCaptured = [this](const VideoFrame& frame) {
      frames.push_back(frame);
      at.push_back(clock.elapsed());
    };
    clock.start();
  }
  Control host{ControlKind::Video, "vcap1"};
  qt::QtVideoComponent video;
  std::vector<VideoFrame> frames;
  std::vector<qint64> at;
  std::vector<std::string> logs;
  QElapsedTimer clock;
};

TEST(Camera, WithoutAVideoInputCaptureDoesNotStartAndNothingIsOpened) {
  // Skipped on a machine with any video input, since the test needs none.
  if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
  // Without the variable there is no test pattern, so there is no source at all.
  unsetenv("VARLEMO_CAMERA");
  CameraRun run;
  run.video.SetCaptureSwitchA(true);
  run.video.SetCaptureMode(2);
  EXPECT_EQ(run.video.CaptureMode(), 2);
  // Capture fails to start on each call.
  EXPECT_NE(run.video.StartCapture(), 0);
  EXPECT_NE(run.video.StartCapture(), 0);
  RunFor(300);
  EXPECT_TRUE(run.frames.empty());
  EXPECT_TRUE(run.host.picture.Empty());
  run.video.StopCapture();
  run.video.Close();
}

TEST(Camera, ThePatternGivesFramesOf320x240AtMostTenASecondShownInTheHost) {
  // Set before the run is built.
  setenv("VARLEMO_CAMERA", "pattern", 1);
  CameraRun run;
  EXPECT_EQ(run.video.CaptureInfo(), "320x240/10");
  ASSERT_EQ(run.video.StartCapture(), 0);
  // A start while capture is running returns 0 again.
  EXPECT_EQ(run.video.StartCapture(), 0);  // already running: nothing changes
  RunFor(2050);
  const size_t n = run.frames.size();
  // About 2.05 seconds at up to ten a second allows at most 21 frames; 12 leaves room for a slow
  // start.
  EXPECT_GE(n, 12u);
  EXPECT_LE(n, 21u);
  // At most ten a second means 100 ms apart; 95 allows for timer slack.
  for (size_t i = 1; i < n; ++i) EXPECT_GE(run.at[i] - run.at[i - 1], 95) << i;
  for (const VideoFrame& frame : run.frames) EXPECT_EQ(BmpFrameSize(frame), (FrameSize{320, 240}));
  ASSERT_GE(n, 2u);
  EXPECT_NE(run.frames[0], run.frames[1]);  // it moves
  ASSERT_FALSE(run.host.picture.Empty());
  // The host control shows the last captured frame.
  EXPECT_EQ(*run.host.picture.data, run.frames.back());

  run.video.StopCapture();
  RunFor(300);
  // No frame arrives after the stop.
  EXPECT_EQ(run.frames.size(), n);
  EXPECT_EQ(run.video.StartCapture(), 0);  // on again after a stop
  ASSERT_TRUE(RunUntil([&] { return run.frames.size() > n; }, 2000));
  run.video.Close();
  // Unset so that later tests run without the pattern.
  unsetenv("VARLEMO_CAMERA");
}

}  // namespace
}  // namespace varlemo::video_test
