/*
 * Tests BMP encoding of RgbPixels in both directions, the header checks BmpFrameSize applies, and
 * the size limits on encoding. It also checks that a video control's picture changes only when
 * PutFrameOnView gets a good frame. Test patterns give repeatable pixel data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/client_error.h"
#include "platform/controls.h"
#include "platform/test_pattern.h"
#include "platform/video_frame.h"

namespace varlemo {
namespace {

TEST(VideoFrame, PixelsComeBackFromTheBmpFrameTheyMade) {
  // A width of 3 needs row padding, and 640 by 480 is the largest size accepted.
  for (FrameSize size : {FrameSize{320, 240}, FrameSize{3, 2}, FrameSize{640, 480}}) {
    RgbPixels pixels = DrawTestPattern(size, 5);
    const VideoFrame frame = EncodeBmpFrame(pixels);
    EXPECT_EQ(BmpFrameSize(frame), size);
    const auto back = DecodeBmpFrame(frame);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size, size);
    EXPECT_EQ(back->rgb, pixels.rgb);
  }
  // Rows of three pixels are padded to twelve bytes; the first row stored is the bottom one.
  RgbPixels two{{3, 2}, std::vector<uint8_t>(18, 0)};
  two.rgb[0] = 200;  // red of the top-left pixel
  const VideoFrame frame = EncodeBmpFrame(two);
  // A 54-byte header, then two rows of 3 × 3 = 9 bytes, each padded to 12.
  EXPECT_EQ(frame.size(), 54u + 2 * 12);
  // Rows are stored bottom-up, so the top row is second; red is the third byte of a pixel, giving
  // 54 + 12 + 2.
  EXPECT_EQ(frame[54 + 12 + 2], 200);  // second stored row, blue-green-red order
}

TEST(VideoFrame, OnlyWellFormedFramesWithinTheSizeLimitAreFrames) {
  const VideoFrame good = EncodeBmpFrame(DrawTestPattern({4, 4}, 0));
  auto changed = [&](size_t at, uint8_t value) {
    VideoFrame f = good;
    f[at] = value;
    return f;
  };
  VideoFrame truncated(good.begin(), good.end() - 1);
  VideoFrame longer = good;
  longer.push_back(0);
  // Each bad frame is the good one with one change: emptied, one byte short, one byte extra, or a
  // single byte altered.
  for (const VideoFrame& bad :
       {VideoFrame{}, truncated, longer, changed(0, 'P'), changed(28, 32) /* 32 bits */,
        changed(30, 1) /* compressed */, changed(25, 0xFF) /* top-down rows */, changed(2, 0)})
    EXPECT_FALSE(BmpFrameSize(bad));
  // A width of 641 or a height of 481 exceeds the limit. A 2 × 2 image needs 12 bytes, not 11.
  EXPECT_THROW(EncodeBmpFrame(RgbPixels{{641, 1}, std::vector<uint8_t>(641 * 3)}), ClientError);
  EXPECT_THROW(EncodeBmpFrame(RgbPixels{{1, 481}, std::vector<uint8_t>(481 * 3)}), ClientError);
  EXPECT_THROW(EncodeBmpFrame(RgbPixels{{2, 2}, std::vector<uint8_t>(11)}), ClientError);
}

TEST(VideoFrame, AViewKeepsItsLastPictureWhenGivenSomethingElse) {
  Control view(ControlKind::Video, "vshow1", 1);
  const VideoFrame first = EncodeBmpFrame(DrawTestPattern({8, 6}, 1));
  EXPECT_TRUE(PutFrameOnView(view, first));
  ASSERT_FALSE(view.picture.Empty());
  const PictureBytes shown = view.picture.data;
  VideoFrame corrupt = first;
  corrupt.resize(40);
  // A truncated frame and an empty frame are both refused, and the view keeps the shared picture
  // bytes of the first frame.
  EXPECT_FALSE(PutFrameOnView(view, corrupt));
  EXPECT_FALSE(PutFrameOnView(view, {}));
  EXPECT_EQ(view.picture.data, shown);
  EXPECT_EQ(*view.picture.data, first);
}

TEST(TestPattern, MovesFromTickToTick) {
  // The pattern depends only on its tick: different ticks differ, and the same tick repeats
  // exactly.
  EXPECT_NE(DrawTestPattern({320, 240}, 1).rgb, DrawTestPattern({320, 240}, 2).rgb);
  EXPECT_EQ(DrawTestPattern({320, 240}, 3).rgb, DrawTestPattern({320, 240}, 3).rgb);
}

}  // namespace
}  // namespace varlemo
