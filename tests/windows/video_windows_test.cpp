#include <gtest/gtest.h>

#include <array>

#include "support/video_table.h"
#include "windows/video/video_geometry.h"
#include "windows/video/video_windows.h"

namespace varlemo {
namespace {

using testing::Frame;
using testing::kReducedScale;
using testing::Shown;
using testing::VideoTable;

using Lefts = std::array<double, 3>;

// The buttons end at the view's right edge after loading, and sit at other places after an
// enlarge or shrink: on normal the fixed places, on small and large measured from the right.
TEST(VideoWindowGeometry, ButtonLefts) {
  EXPECT_EQ(LoadedButtonLefts(4140, 150, 225), (Lefts{3765, 3427.5, 3090}));
  struct Case {
    VideoWindowSize size;
    float scale;
    Lefts lefts;
  };
  const Case cases[] = {
      {VideoWindowSize::Small, 1, {2395, 2185, 1975}},
      {VideoWindowSize::Normal, 1, {3750, 3380, 3000}},
      {VideoWindowSize::Large, 1, {6022.5, 5625, 5227.5}},
      {VideoWindowSize::Normal, kReducedScale, {2929.6875, 2640.625, 2343.75}},
  };
  for (const Case& c : cases) {
    const VideoWindowLayout layout = VideoWindowLayoutOf(c.size, c.scale, c.scale);
    EXPECT_EQ(ResizedButtonLefts(c.size, layout.width, layout.buttonWidth, c.scale), c.lefts)
        << static_cast<int>(c.size) << " at " << c.scale;
  }
}

TEST(VideoWindowGeometry, SizesAtTheReducedScale) {
  const VideoWindowLayout normal =
      VideoWindowLayoutOf(VideoWindowSize::Normal, kReducedScale, kReducedScale);
  EXPECT_EQ(normal.width, 3234.375);
  EXPECT_EQ(normal.height, 2519.53125);
  EXPECT_EQ(normal.view, (TwipRect{117.1875, 187.5, 3000, 2250}));
  const VideoWindowLayout large = VideoWindowLayoutOf(VideoWindowSize::Large, 1, 1);
  EXPECT_EQ(large.view, (TwipRect{240, 480, 6000, 4500}));
  EXPECT_EQ(large.buttonWidth, 337.5);
  EXPECT_EQ(large.buttonHeight, 360);
}

// After a change of size each window sits a fifth of the table off its centre (small and
// normal) or in a corner of it (large), every seat in a place of its own; the zoom icon opens
// them by its own rule.
TEST(VideoWindowGeometry, Placements) {
  const TwipRect table{1500, 900, 15360, 11520};
  struct Case {
    int16_t seat;
    VideoWindowSize size;
    double left, top;
  };
  const Case cases[] = {
      {0, VideoWindowSize::Normal, 4038, 7351.5},  {1, VideoWindowSize::Normal, 4038, 2743.5},
      {2, VideoWindowSize::Normal, 10182, 2743.5}, {3, VideoWindowSize::Normal, 10182, 7351.5},
      {3, VideoWindowSize::Small, 10939.5, 7929},  {0, VideoWindowSize::Large, 2268, 6498.6},
      {1, VideoWindowSize::Large, 2268, 1706.4},   {2, VideoWindowSize::Large, 9582, 1706.4},
      {3, VideoWindowSize::Large, 9582, 6498.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seat) + " size " + std::to_string(static_cast<int>(c.size)));
    const VideoWindowLayout layout = VideoWindowLayoutOf(c.size, 1, 1);
    const TwipRect place = ResizedWindowPlace(c.seat, c.size, table, layout.width, layout.height);
    EXPECT_NEAR(place.left, c.left, 1e-9);
    EXPECT_NEAR(place.top, c.top, 1e-9);
  }
  const double opened[4][2] = {{4038, 7351.5}, {3270, 2743.5}, {7110, 2743.5}, {10950, 2743.5}};
  for (int16_t seat = 0; seat <= 3; ++seat) {
    const TwipRect place = OpenedWindowPlace(seat, table, 4140, 3225);
    EXPECT_EQ(place.left, opened[seat][0]) << seat;
    EXPECT_EQ(place.top, opened[seat][1]) << seat;
  }
}

// Loading gives the normal size at either scale, on top at the screen's corner, with its frame
// picture, both view switches and the buttons at their loaded places.
TEST(VideoWindows, LoadingGivesTheNormalSize) {
  for (float scale : {1.0f, kReducedScale}) {
    SCOPED_TRACE(scale);
    VideoTable t(scale);
    VideoWindow& window = t.Remote().frm_Remote2;
    window.Move(900, 900);
    t.Forget();
    window.Load();
    EXPECT_TRUE(window.topMost);
    EXPECT_EQ(window.Left, 0);
    EXPECT_EQ(window.Top, 0);
    EXPECT_EQ(window.picture.resourceId, scale < 1 ? 874 : 871);
    EXPECT_EQ(window.FrameScaleOffset, scale < 1 ? 3 : 0);
    EXPECT_EQ(window.Width, 4140 * static_cast<double>(scale));
    EXPECT_EQ(window.Height, 3225 * static_cast<double>(scale));
    EXPECT_EQ(t.Calls("ViewSwitch"),
              (std::vector<std::string>{"ViewSwitchA vshow1 = true", "ViewSwitchB vshow1 = true"}));
    const Lefts lefts = LoadedButtonLefts(window.Width, window.vshow1.Left, 225 * scale);
    for (long i = 0; i <= 2; ++i) {
      EXPECT_EQ(window.ImgCmd(i).Left, lefts[static_cast<size_t>(i)]);
      EXPECT_EQ(window.ImgCmd(i).Top, 0);
    }
    EXPECT_EQ(window.ImgCmd(0).Left, 3765 * static_cast<double>(scale));
  }
}

// Enlarge and shrink step through small, normal and large with each size's frame picture,
// place, view and buttons, and start the redraw of the seat's last frame; enlarging a large
// window or shrinking a small one changes nothing.
TEST(VideoWindows, EnlargeAndShrinkStepThroughTheSizes) {
  for (float scale : {1.0f, kReducedScale}) {
    SCOPED_TRACE(scale);
    VideoTable t(scale);
    const int offset = scale < 1 ? 3 : 0;
    VideoWindow& window = t.Remote().frm_Remote3;
    window.Load();
    t.Remote().LastFrame3 = Frame(3);
    struct Step {
      long button;
      VideoWindowSize size;
      bool changes;
    };
    const Step steps[] = {{1, VideoWindowSize::Large, true},  {1, VideoWindowSize::Large, false},
                          {2, VideoWindowSize::Normal, true}, {2, VideoWindowSize::Small, true},
                          {2, VideoWindowSize::Small, false}, {1, VideoWindowSize::Normal, true}};
    for (const Step& step : steps) {
      SCOPED_TRACE(std::to_string(step.button) + " to " +
                   std::to_string(static_cast<int>(step.size)));
      window.picture = {};
      window.Move(1, 1);
      t.Remote().ZoomSeat = 9;
      window.vshow1.picture = {};
      window.ImgCmd(step.button).events.click();
      EXPECT_EQ(window.size, step.size);
      if (!step.changes) {
        EXPECT_TRUE(window.picture.Empty());
        EXPECT_EQ(window.Left, 1);
        EXPECT_EQ(t.Remote().ZoomSeat, 9);
        continue;
      }
      const VideoWindowLayout layout = VideoWindowLayoutOf(step.size, scale, scale);
      EXPECT_EQ(window.picture.resourceId, 870 + static_cast<int>(step.size) + offset);
      EXPECT_EQ(window.Width, layout.width);
      EXPECT_EQ(window.Height, layout.height);
      const TwipRect place =
          ResizedWindowPlace(3, step.size, TableWindowRect(*t.client), layout.width, layout.height);
      EXPECT_EQ(window.Left, place.left);
      EXPECT_EQ(window.Top, place.top);
      EXPECT_EQ(window.vshow1.Width, layout.view.width);
      EXPECT_EQ(window.vshow1.Left, layout.view.left);
      const Lefts lefts = ResizedButtonLefts(step.size, layout.width, layout.buttonWidth, scale);
      for (long i = 0; i <= 2; ++i) {
        EXPECT_EQ(window.ImgCmd(i).Left, lefts[static_cast<size_t>(i)]);
        EXPECT_EQ(window.ImgCmd(i).Top, layout.buttonTop);
        EXPECT_EQ(window.ImgCmd(i).Width, layout.buttonWidth);
      }
      EXPECT_EQ(t.Remote().ZoomSeat, 3);
      t.Run(0.101);
      EXPECT_EQ(Shown(window.vshow1), Frame(3));
    }
    EXPECT_EQ(window.ImgCmd(0).Left, 3750 * static_cast<double>(scale));
  }
}

// The close button unloads the window in any size, and the next load is normal again.
TEST(VideoWindows, CloseUnloadsAndTheNextLoadIsNormal) {
  VideoTable t;
  VideoWindow& window = t.Remote().frm_Local;
  window.Load();
  window.Visible = true;
  window.ImgCmd(1).events.click();
  ASSERT_EQ(window.size, VideoWindowSize::Large);
  window.ImgCmd(0).events.click();
  EXPECT_FALSE(window.loaded || window.Visible);
  window.Load();
  EXPECT_EQ(window.size, VideoWindowSize::Normal);
  EXPECT_EQ(window.Width, 4140);
  EXPECT_EQ(window.picture.resourceId, 871);
}

// Only a left press on the window's surface moves it.
TEST(VideoWindows, OnlyALeftPressMovesTheWindow) {
  VideoTable t;
  VideoWindow& window = t.Remote().frm_Remote1;
  window.Load();
  for (MouseButton button : {MouseButton::Right, MouseButton::Middle})
    window.events.mouseDown(button, 0, 100, 100);
  EXPECT_EQ(window.systemMoveRequests, 0u);
  window.events.mouseDown(MouseButton::Left, 0, 100, 100);
  EXPECT_EQ(window.systemMoveRequests, 1u);
}

}  // namespace
}  // namespace varlemo
