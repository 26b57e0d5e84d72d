#include <gtest/gtest.h>

#include "dispatch/dispatch_fixture.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::Profile;

// A newcomer's video is asked for on the channel that already holds the player, else on the
// last idle channel, else on the channel of the player's place, unless that one is linked.
TEST(PlayerVideo, ANewcomersVideoIsAskedForOnTheRightChannel) {
  struct Channel {
    int16_t state;
    const char* user;
  };
  struct Case {
    const char* name;
    std::vector<Channel> channels;  // 1..3
    std::string request;            // "" for none
  };
  const Case cases[] = {
      {"the player is on channel 2", {{15, "x"}, {10, "bob"}, {0, ""}}, ""},
      {"on channel 2, still idle", {{0, ""}, {0, "bob"}, {0, ""}}, "RequestVideo 2 bob"},
      {"channels 1 and 3 idle", {{0, ""}, {15, "x"}, {0, ""}}, "RequestVideo 3 bob"},
      {"all linked", {{15, "x"}, {10, "y"}, {15, "z"}}, ""},
      {"all busy, the place's channel not linked",
       {{5, "x"}, {15, "y"}, {15, "z"}},
       "RequestVideo 1 bob"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DispatchTable t;
    t.state().login.VideoRequested = -1;
    headless::RecordedVideo& video = t.platform.video;
    for (int16_t ch = 1; ch <= 3; ++ch)
      video.SetChannel(ch, c.channels[static_cast<size_t>(ch - 1)].state,
                       c.channels[static_cast<size_t>(ch - 1)].user);
    video.calls.clear();
    t.Dispatch(Profile{.seat = 0, .account = "bob"}.ToFrame());  // the left place, 1
    std::vector<std::string> requests;
    for (const std::string& call : video.calls)
      if (call.starts_with("RequestVideo")) requests.push_back(call);
    EXPECT_EQ(requests,
              c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.request});
  }
}

// Before the relay login has asked for the seated players' video, a newcomer gets no request
// of his own.
TEST(PlayerVideo, NoRequestBeforeTheRelayLogin) {
  DispatchTable t;
  t.platform.video.calls.clear();
  t.Dispatch(Profile{.seat = 0, .account = "bob"}.ToFrame());
  for (const std::string& call : t.platform.video.calls)
    EXPECT_FALSE(call.starts_with("RequestVideo")) << call;
}

// Every seated profile, the own seat's too, takes the remote seats' video off the table.
TEST(PlayerVideo, ASeatedProfileResetsTheRemoteViews) {
  for (uint8_t seat : {1, 2}) {
    SCOPED_TRACE(int{seat});
    DispatchTable t;
    t.state().custom[0].seat = 1;
    for (long k = 1; k <= 3; ++k) {
      t->ui.PicLocal(k).Visible = t->ui.ImgShow(k).Visible = t->ui.ImgKuang(k).Visible = true;
      t->ui.vshow1(k).Visible = true;
      t->windows.video.VideoBlocked[k] = t->windows.video.VideoStarted[k] = -1;
      t->windows.video.RemoteWindow(k).Load();
      t->windows.video.RemoteWindow(k).Visible = true;
    }
    t.Dispatch(Profile{.seat = seat, .account = "x"}.ToFrame());
    for (long k = 1; k <= 3; ++k) {
      EXPECT_FALSE(t->ui.PicLocal(k).Visible || t->ui.ImgShow(k).Visible ||
                   t->ui.ImgKuang(k).Visible || t->ui.vshow1(k).Visible)
          << k;
      EXPECT_EQ(t->windows.video.VideoBlocked[k], 0);
      EXPECT_EQ(t->windows.video.VideoStarted[k], 0);
      EXPECT_FALSE(t->windows.video.RemoteWindow(k).loaded);
      EXPECT_FALSE(t->windows.video.RemoteWindow(k).Visible);
    }
  }
}

// The own profile starts the camera when it is not running: over the own avatar, 10 pixels
// (scaled) shorter; without a camera the status lines say so each time, the older second
// line moving up.
TEST(PlayerVideo, TheOwnProfileStartsTheCamera) {
  for (float scale : {1.0f, 0.78125f}) {
    SCOPED_TRACE(scale);
    DispatchTable t(scale);
    t.platform.video.startCaptureResult = 0;
    t.Dispatch(Profile{.seat = 15, .account = "alice"}.ToFrame());
    const TableControls& ui = t->ui;
    EXPECT_EQ(t.state().login.CameraOn, -1);
    EXPECT_TRUE(ui.vcap1.Visible);
    EXPECT_TRUE(ui.PicLocal(0).Visible);
    EXPECT_DOUBLE_EQ(ui.vcap1.Left, ui.Tou(0).Left);
    EXPECT_DOUBLE_EQ(ui.vcap1.Top, ui.Tou(0).Top);
    EXPECT_DOUBLE_EQ(ui.vcap1.Width, ui.Tou(0).Width);
    EXPECT_DOUBLE_EQ(ui.vcap1.Height, ui.Tou(0).Height - 10 * scale);
    // Running, the camera is left alone.
    t.platform.video.calls.clear();
    t.Dispatch(Profile{.seat = 15, .account = "alice"}.ToFrame());
    EXPECT_TRUE(t.platform.video.calls.empty());
  }

  DispatchTable t;
  const std::string noCamera = "您没有视频设备或您的视频源正在使用。";
  t->ui.Sysmsg(0).items = {"one"};
  t->ui.Sysmsg(1).items.clear();
  t.Dispatch(Profile{.seat = 15, .account = "alice"}.ToFrame());
  EXPECT_EQ(t.state().login.CameraOn, 0);
  EXPECT_FALSE(t->ui.vcap1.Visible);
  EXPECT_EQ(t.Status(0), std::vector<std::string>{"one"});
  EXPECT_EQ(t.Status(1), std::vector<std::string>{noCamera});
  t->ui.Sysmsg(1).items = {"two"};
  t.Dispatch(Profile{.seat = 15, .account = "alice"}.ToFrame());
  EXPECT_EQ(t.Status(0), std::vector<std::string>{"two"});
  EXPECT_EQ(t.Status(1), std::vector<std::string>{noCamera});
}

}  // namespace
}  // namespace varlemo
