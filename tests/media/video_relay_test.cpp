#include <gtest/gtest.h>

#include "media/video_relay.h"
#include "media/video_toolbar.h"
#include "support/video_table.h"

namespace varlemo {
namespace {

using testing::Frame;
using testing::Shown;
using testing::VideoTable;

struct Channel {
  int16_t state;
  const char* user;
};

void SetChannels(VideoTable& t, const std::vector<Channel>& channels) {
  for (int16_t c = 1; c <= 3; ++c)
    t.Video().SetChannel(c, channels[static_cast<size_t>(c - 1)].state,
                         channels[static_cast<size_t>(c - 1)].user);
}

// The first relay login asks for each seated player's video: on the channel that carries the
// name, else the last free one, else channel 1, unless that one is linked. Later logins ask
// nothing; the requests count as sent even when nobody is seated.
TEST(RelayLogin, AsksOnceForEachSeatedPlayerOnItsChannel) {
  struct Case {
    const char* name;
    std::vector<const char*> seated;  // bob, carol, dave or empty
    std::vector<Channel> channels;
    std::vector<std::string> requests;
  };
  const Case cases[] = {
      {"no channel busy",
       {"bob", "carol", "dave"},
       {{0, ""}, {0, ""}, {0, ""}},
       {"RequestVideo 3 bob", "RequestVideo 2 carol", "RequestVideo 1 dave"}},
      {"one busy, carol still asked for on hers",
       {"bob", "carol", "dave"},
       {{0, ""}, {5, "carol"}, {15, "x"}},
       {"RequestVideo 1 bob", "RequestVideo 2 carol", "RequestVideo 1 dave"}},
      {"three busy", {"bob", "carol", "dave"}, {{15, "x"}, {15, "carol"}, {10, "y"}}, {}},
      {"nobody seated", {"", "", ""}, {{0, ""}, {0, ""}, {0, ""}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoTable t;
    for (long seat = 1; seat <= 3; ++seat)
      t.state().custom[seat].userName = c.seated[static_cast<size_t>(seat - 1)];
    SetChannels(t, c.channels);
    t.Video().RaiseStateChange(kVideoRelayLoggedIn);
    EXPECT_EQ(t.Calls("RequestVideo"), c.requests);
    EXPECT_EQ(t.state().login.VideoRequested, -1);
    EXPECT_EQ(t.state().login.RelayLoggedIn, -1);

    SetChannels(t, {{0, ""}, {0, ""}, {0, ""}});
    t.Video().RaiseStateChange(kVideoRelayOffline);
    EXPECT_EQ(t.state().login.RelayLoggedIn, 0);
    t.Forget();
    t.Video().RaiseStateChange(kVideoRelayLoggedIn);
    EXPECT_TRUE(t.Calls("RequestVideo").empty());
    EXPECT_EQ(t.state().login.VideoRequested, -1);
  }
}

// The own camera's description, mode and last frame go to a channel that links at 14 or 15,
// camera or not, and only when its peer is seated at the table.
TEST(OwnVideo, ALinkedChannelOfASeatedPlayerGetsTheCameraSetUp) {
  struct Case {
    const char* peer;
    int16_t state;
    bool sent;
  };
  const Case cases[] = {{"carol", 15, true}, {"dave", 14, true},   {"bob", 10, false},
                        {"bob", 5, false},   {"zhao6", 15, false}, {"", 15, false},
                        {"Carol", 15, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.peer) + " " + std::to_string(c.state));
    VideoTable t;
    t.Video().SetChannel(2, 5, c.peer);
    t.Video().RaiseChannelStateChange(2, c.state);
    const std::vector<std::string> expected = {"SendCaptureInfo 2 320x240/10",
                                               "SendCaptureMode 2 2", "SendFrame 2 (0 bytes)"};
    EXPECT_EQ(t.Video().calls, c.sent ? expected : std::vector<std::string>{});
  }
}

// Own frames go at full rate to channels at 15; a linked channel below that gets frames 1 to 3,
// then every 21st (24, 45); a channel not linked or linked with someone not seated gets none
// and its counter stays. The own window, when up, shows each frame.
TEST(OwnVideo, FramesAreThrottledPerChannelAndReachOnlySeatedPlayers) {
  VideoTable t;
  SetChannels(t, {{14, "bob"}, {15, "carol"}, {15, "zhao6"}});
  t.Remote().frm_Local.Load();
  t.Remote().frm_Local.Visible = true;
  std::vector<int> slow, full;
  for (int n = 1; n <= 45; ++n) {
    t.Forget();
    const VideoFrame frame = Frame(static_cast<uint8_t>(n));
    t.Video().RaiseFrameCaptured(frame);
    for (const auto& [channel, sent] : t.Video().sentFrames) {
      EXPECT_EQ(sent, frame);
      (channel == 1 ? slow : full).push_back(channel == 3 ? -n : n);
    }
    EXPECT_EQ(t.Remote().LastFrame0, frame);
    EXPECT_EQ(Shown(t.Remote().frm_Local.vshow1), frame);
  }
  EXPECT_EQ(slow, (std::vector<int>{1, 2, 3, 24, 45}));
  EXPECT_EQ(full.size(), 45u);
  for (int n : full) EXPECT_GT(n, 0) << "a frame went to the unseated peer";
  EXPECT_EQ(t.Remote().FrameCounter[3], 0);
}

// The first frame of a seat brings up its frame picture, toolbar and view with the stored
// frame, and 30 ms later the view is given that frame twice more; later frames go straight to
// the view, and to the seat's window while it is up.
TEST(RemoteVideo, TheFirstFrameShowsTheSeatAndIsShownAgainShortlyAfter) {
  VideoTable t;
  t.Video().SetChannel(1, 15, "carol");
  const TableControls& ui = t->ui;
  t.Video().RaiseFrameReceived(1, Frame(10));
  EXPECT_TRUE(ui.ImgKuang(2).Visible && ui.PicLocal(2).Visible && ui.vshow1(2).Visible);
  EXPECT_FALSE(ui.vshow1(1).Visible || ui.vshow1(3).Visible);
  EXPECT_EQ(Shown(ui.vshow1(2)), Frame(10));
  EXPECT_EQ(t.Remote().VideoStarted[2], -1);
  t.Forget();
  t.Run(0.029);
  EXPECT_TRUE(t.Calls("ShowFrame").empty());
  t.Run(0.002);
  EXPECT_EQ(t.Calls("ShowFrame"), std::vector<std::string>(2, "ShowFrame vshow1(2) (70 bytes)"));
  t.Run(1);
  EXPECT_EQ(t.Calls("ShowFrame").size(), 2u) << "the re-show runs once";

  VideoWindow& window = t.Remote().frm_Remote2;
  window.Load();
  window.Visible = true;
  t.Video().RaiseFrameReceived(1, Frame(11));
  EXPECT_EQ(Shown(ui.vshow1(2)), Frame(11));
  EXPECT_EQ(Shown(window.vshow1), Frame(11));
  EXPECT_EQ(t.Remote().LastFrame2, Frame(11));
}

// Frames from a channel above the count, from a peer who is not seated (or no longer is) and
// from a channel not linked change nothing on the table.
TEST(RemoteVideo, FramesOfAnyoneNotSeatedAreDropped) {
  struct Case {
    const char* name;
    int16_t state;
    const char* peer;
    int16_t channel;
  };
  const Case cases[] = {{"unseated peer", 15, "zhao6", 1},
                        {"peer who left", 15, "bob", 1},
                        {"no peer", 15, "", 1},
                        {"above the channel count", 15, "carol", 3},
                        {"not linked", 5, "dave", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoTable t;
    if (std::string(c.name) == "peer who left") t.state().custom[1].userName.clear();
    t.Video().SetChannel(c.channel, c.state, c.peer);
    t.Video().SetChannelCount(2);
    t.Video().RaiseFrameReceived(c.channel, Frame(7));
    for (long seat = 1; seat <= 3; ++seat) {
      EXPECT_FALSE(t->ui.vshow1(seat).Visible || t->ui.PicLocal(seat).Visible);
      EXPECT_EQ(t.Remote().VideoStarted[seat], 0);
    }
    // A seat whose channel is not linked keeps the frame, except the left seat.
    const bool stored = std::string(c.name) == "not linked";
    EXPECT_EQ(t.Remote().LastFrame3, stored ? Frame(7) : VideoFrame{});
    EXPECT_TRUE(t.Remote().LastFrame1.empty() && t.Remote().LastFrame2.empty());
  }
}

// While blocked, the left seat keeps the frame from before the block, the other two the
// newest; none shows until "打开视频", which shows the stored frame 30 ms later.
TEST(RemoteVideo, ABlockedSeatStoresFramesByItsSeatsRuleAndStaysHidden) {
  VideoTable t;
  SetChannels(t, {{15, "bob"}, {15, "carol"}, {15, "dave"}});
  for (int16_t c = 1; c <= 3; ++c) t.Video().RaiseFrameReceived(c, Frame(1));
  for (long seat = 1; seat <= 3; ++seat) BlockSeatVideo(*t.client, seat);
  for (int16_t c = 1; c <= 3; ++c) t.Video().RaiseFrameReceived(c, Frame(2));
  EXPECT_EQ(t.Remote().LastFrame1, Frame(1));
  EXPECT_EQ(t.Remote().LastFrame2, Frame(2));
  EXPECT_EQ(t.Remote().LastFrame3, Frame(2));
  const TableControls& ui = t->ui;
  for (long seat = 1; seat <= 3; ++seat) {
    EXPECT_FALSE(ui.vshow1(seat).Visible || ui.PicLocal(seat).Visible || ui.ImgKuang(seat).Visible);
    EXPECT_TRUE(ui.ImgShow(seat).Visible);
    EXPECT_EQ(Shown(ui.vshow1(seat)), Frame(1));
  }
  for (long seat = 1; seat <= 3; ++seat) ui.ImgShow(seat).events.click();
  t.Run(0.031);
  for (long seat = 1; seat <= 3; ++seat) {
    EXPECT_TRUE(ui.vshow1(seat).Visible && ui.PicLocal(seat).Visible && ui.ImgKuang(seat).Visible &&
                ui.ImgShow(seat).Visible);
    EXPECT_EQ(t.Remote().VideoBlocked[seat], 0);
  }
  EXPECT_EQ(Shown(ui.vshow1(1)), Frame(1));
  EXPECT_EQ(Shown(ui.vshow1(2)), Frame(2));
}

// The zoom timer draws the last frame of ZoomSeat into that seat's window, once; another
// value draws nothing.
TEST(ZoomTimer, DrawsTheLastFrameOfTheZoomSeatOnly) {
  for (int16_t zoomSeat : {0, 1, 2, 3, 4, -1}) {
    SCOPED_TRACE(zoomSeat);
    VideoTable t;
    for (long seat = 0; seat <= 3; ++seat)
      t.Remote().LastFrame(seat) = Frame(static_cast<uint8_t>(seat + 1));
    t.Remote().ZoomSeat = zoomSeat;
    t.Remote().Timer_Zoom->SetEnabled(true);
    t.Run(0.099);
    EXPECT_TRUE(t.Calls("ShowFrame").empty());
    t.Run(0.002);
    for (long seat = 0; seat <= 3; ++seat)
      EXPECT_EQ(Shown(t.Remote().Window(seat).vshow1),
                seat == zoomSeat ? Frame(static_cast<uint8_t>(seat + 1)) : VideoFrame{});
    EXPECT_FALSE(t.Remote().Timer_Zoom->Enabled());
  }
}

// A component call that fails inside an event is logged; the program goes on.
TEST(VideoEvents, AFailingComponentCallIsLoggedNotFatal) {
  VideoTable t;
  t.platform.logLines.clear();
  t.Video().RaiseFrameReceived(0, Frame(1));
  EXPECT_FALSE(t.platform.exitStatus);
  ASSERT_EQ(t.platform.logLines.size(), 1u);
  EXPECT_TRUE(t.platform.logLines[0].starts_with("a remote frame failed"))
      << t.platform.logLines[0];
}

}  // namespace
}  // namespace varlemo
