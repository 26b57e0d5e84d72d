/*
 * Checks the recorded video fake: channel requests take effect at once and are logged in calls,
 * channel numbers are range-checked, and the test raises channel and frame events itself. A frame
 * raised after Initialize lands in the bound control's picture and reaches FrameCaptured.
 */
#include <gtest/gtest.h>

#include "platform/client_error.h"
#include "platform/controls.h"
#include "platform/headless/recorded_video.h"
#include "platform/test_pattern.h"

namespace varlemo::headless {
namespace {

// The fake behaves as the component does where callers rely on it, and lets a test play
// the relay and the camera.
TEST(RecordedVideo, MarksRequestsAtOnceChecksChannelsAndRaisesWhatTheTestScripts) {
  RecordedVideo video;
  std::vector<std::string> seen;
  video.events.ChannelStateChange = [&](int16_t c, int16_t s) {
    seen.push_back("channel " + std::to_string(c) + " " + std::to_string(s));
  };
  video.events.FrameCaptured = [&](const VideoFrame& f) {
    seen.push_back("captured " + std::to_string(f.size()));
  };
  video.RequestVideo(2, "bob");
  // Logged in calls but ignored, as channel 2 is already requesting for bob.
  video.RequestVideo(2, "carol");  // not free: ignored
  EXPECT_EQ(video.ChannelState(2), kVideoChannelRequesting);
  EXPECT_EQ(video.UserID(2), "bob");
  video.RaiseChannelStateChange(2, kVideoChannelFullRate);
  EXPECT_EQ(video.ChannelState(2), kVideoChannelFullRate);
  video.CloseChannel(2);
  EXPECT_EQ(video.UserID(2), "");
  EXPECT_THROW(video.ChannelState(4), ClientError);
  // With the default count channel 4 is out of range, and 0 is never a channel; SendFrame is
  // logged before it throws.
  EXPECT_THROW(video.SendFrame(0, {}), ClientError);
  // With two channels, 3 becomes out of range too.
  video.SetChannelCount(2);
  EXPECT_THROW(video.UserID(3), ClientError);

  Control vcap1(ControlKind::Video, "vcap1");
  video.Initialize(vcap1);
  const VideoFrame frame = EncodeBmpFrame(DrawTestPattern({4, 4}, 1));
  // Fires FrameCaptured and stores the frame's bytes as vcap1's picture.
  video.RaiseFrameCaptured(frame);
  ASSERT_FALSE(vcap1.picture.Empty());
  EXPECT_EQ(*vcap1.picture.data, frame);
  EXPECT_EQ(seen, (std::vector<std::string>{"channel 2 15", "captured 102"}));
  // Queries such as ChannelState and UserID are not logged; only the calls that act on the
  // component are.
  EXPECT_EQ(video.calls, (std::vector<std::string>{"RequestVideo 2 bob", "RequestVideo 2 carol",
                                                   "CloseChannel 2", "SendFrame 0 (0 bytes)",
                                                   "ChannelCount = 2", "Initialize vcap1"}));
}

}  // namespace
}  // namespace varlemo::headless
