// The Qt video component against tools/stub-relay over loopback. Each relay has a loopback
// address of its own with port 8888, so that the tests run side by side.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "platform/controls.h"
#include "platform/qt/qt_frame_codec.h"
#include "platform/test_pattern.h"
#include "raw_relay_client.h"
#include "stub_relay_process.h"
#include "video_fixture.h"

namespace varlemo::video_test {
namespace {

VideoFrame Pattern(long tick) {
  return EncodeBmpFrame(DrawTestPattern({320, 240}, tick));
}

// A frame of random pixels: its JPEG is large, as a camera picture of a busy scene is.
VideoFrame Noise(unsigned seed) {
  std::mt19937 random(seed);
  RgbPixels pixels{{320, 240}, std::vector<uint8_t>(320 * 240 * 3)};
  for (uint8_t& b : pixels.rgb) b = static_cast<uint8_t>(random());
  return EncodeBmpFrame(pixels);
}

std::vector<uint8_t> JpegOfPattern(int width, int height) {
  const RgbPixels pixels = DrawTestPattern({width, height}, 3);
  const QImage image(pixels.rgb.data(), width, height, width * 3, QImage::Format_RGB888);
  return qt::EncodeJpeg(image);
}

// A raw client logged in under the name.
std::unique_ptr<RawRelayClient> RawClient(const std::string& host, const std::string& name,
                                          int receiveBuffer = 0) {
  auto raw = std::make_unique<RawRelayClient>(host, 8888, receiveBuffer);
  raw->Send({RelayType::Login, 0, 0, name, 0, {}});
  EXPECT_TRUE(RunUntil([&] {
    raw->Poll();
    return !raw->received.empty();
  }));
  EXPECT_EQ(raw->received.front().state, kRelayStateLoggedIn);
  raw->received.clear();
  return raw;
}

// The relay on the host, alice logged in, and a raw client linked with her on channel 1 at
// full rate: the set-up of the tests that play the far end byte by byte.
struct AliceAndARawPeer {
  AliceAndARawPeer() : host(relay.Host()), alice(host) {}

  ::testing::AssertionResult Link(const std::string& peerName, int receiveBuffer = 0) {
    if (::testing::AssertionResult in = alice.LogIn("alice"); !in) return in;
    peer = RawClient(host, peerName, receiveBuffer);
    alice.video.RequestVideo(1, peerName);
    if (!RunUntil([&] { return alice.video.ChannelState(1) == kVideoChannelFullRate; }))
      return ::testing::AssertionFailure()
             << "channel 1 to " << peerName << " never ran at full rate" << alice.Logs();
    return ::testing::AssertionSuccess();
  }

  StubRelayProcess relay;
  std::string host;
  RecordedComponent alice;
  std::unique_ptr<RawRelayClient> peer;
};

TEST(VideoRelay, LogsInAndRefusesANameInUse) {
  StubRelayProcess relay;
  const std::string host = relay.Host();
  RecordedComponent alice(host), other(host);
  EXPECT_TRUE(alice.LogIn("alice"));
  EXPECT_FALSE(other.LogIn("alice"));
  EXPECT_EQ(other.states, std::vector<int16_t>{0});
  EXPECT_TRUE(relay.Says("refused alice (name in use)"));
  // The refused one may try another name.
  EXPECT_TRUE(other.LogIn("alice2"));
  // Nothing to log in to: refused at once, nothing opened.
  RecordedComponent nowhere("");
  EXPECT_FALSE(nowhere.LogIn("carol"));
  EXPECT_EQ(alice.errors + other.errors + nowhere.errors, 0);
}

TEST(VideoRelay, ARequestMarksItsChannelAtOnceAndLinksBothEndsAndACloseFreesBoth) {
  StubRelayProcess relay;
  const std::string host = relay.Host();
  RecordedComponent alice(host), bob(host);
  ASSERT_TRUE(alice.LogIn("alice"));
  ASSERT_TRUE(bob.LogIn("bob"));
  bob.video.RequestVideo(1, "carol");  // bob's channel 1 is taken for a while
  alice.video.RequestVideo(2, "bob");
  EXPECT_EQ(alice.video.ChannelState(2), kVideoChannelRequesting);
  EXPECT_EQ(alice.video.UserID(2), "bob");
  EXPECT_TRUE(alice.channelEvents.empty());  // events come from the loop, not the call
  ASSERT_TRUE(RunUntil([&] { return !bob.LinkedWith("alice").empty(); }));
  ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(2) == kVideoChannelFullRate; }));
  EXPECT_EQ(alice.channelEvents,
            (std::vector<std::pair<int16_t, int16_t>>{{2, 5}, {2, kVideoChannelFullRate}}));
  // The lowest free channel of bob's: channel 1 went back to free when carol was absent.
  EXPECT_EQ(bob.LinkedWith("alice"), std::vector<int16_t>{1});
  EXPECT_EQ(bob.video.ChannelState(1), kVideoChannelFullRate);
  EXPECT_TRUE(relay.Says("link alice:2 bob:1"));

  alice.video.CloseChannel(2);
  EXPECT_EQ(alice.video.ChannelState(2), kVideoChannelFree);
  EXPECT_EQ(alice.video.UserID(2), "");
  ASSERT_TRUE(RunUntil([&] { return bob.video.ChannelState(1) == kVideoChannelFree; }));
  EXPECT_EQ(bob.video.UserID(1), "");
  // The channel is free for another request at once.
  alice.video.RequestVideo(2, "bob");
  ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(2) == kVideoChannelFullRate; }));
  EXPECT_EQ(alice.errors + bob.errors, 0);
}

TEST(VideoRelay, CrossingRequestsLeaveOneLink) {
  StubRelayProcess relay;
  const std::string host = relay.Host();
  struct Case {
    int16_t aliceChannel, bobChannel;
  };
  int round = 0;
  for (Case c : {Case{1, 1}, Case{1, 2}, Case{3, 1}}) {
    const std::string a = "alice" + std::to_string(round), b = "bob" + std::to_string(round);
    ++round;
    RecordedComponent alice(host), bob(host);
    ASSERT_TRUE(alice.LogIn(a));
    ASSERT_TRUE(bob.LogIn(b));
    alice.video.RequestVideo(c.aliceChannel, b);
    bob.video.RequestVideo(c.bobChannel, a);
    // Settled: nothing requesting any more.
    auto settled = [](const RecordedComponent& r) {
      for (int16_t ch = 1; ch <= 3; ++ch)
        if (r.video.ChannelState(ch) == kVideoChannelRequesting) return false;
      return true;
    };
    ASSERT_TRUE(RunUntil([&] { return settled(alice) && settled(bob); }));
    RunFor(200);
    EXPECT_EQ(alice.LinkedWith(b).size(), 1u) << c.aliceChannel << " " << c.bobChannel;
    EXPECT_EQ(bob.LinkedWith(a).size(), 1u) << c.aliceChannel << " " << c.bobChannel;
    EXPECT_EQ(alice.LinkedCount(), 1);
    EXPECT_EQ(bob.LinkedCount(), 1);
  }
  EXPECT_EQ(relay.Count("\nlink "), 3);  // one link made in each round
}

TEST(VideoRelay, RequestsThatCannotBeMetEndAtZero) {
  StubRelayProcess relay(std::vector<std::string>{"dave"});
  const std::string host = relay.Host();
  RecordedComponent alice(host);
  ASSERT_TRUE(alice.LogIn("alice"));
  // An absent account.
  alice.video.RequestVideo(1, "nobody");
  ASSERT_TRUE(RunUntil([&] { return alice.channelEvents.size() == 2; }));
  EXPECT_EQ(alice.channelEvents, (std::vector<std::pair<int16_t, int16_t>>{{1, 5}, {1, 0}}));
  // A pair that is already linked, on another channel: that request ends, the link stays.
  alice.video.RequestVideo(1, "dave");
  ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(1) == kVideoChannelFullRate; }));
  alice.video.RequestVideo(2, "dave");
  ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(2) == kVideoChannelFree; }));
  EXPECT_EQ(alice.LinkedWith("dave"), std::vector<int16_t>{1});
  // A request on a channel that is not free is ignored.
  alice.video.RequestVideo(1, "nobody");
  EXPECT_EQ(alice.video.UserID(1), "dave");
  // A full account: dave has three channels.
  std::vector<std::unique_ptr<RecordedComponent>> others;
  for (const char* name : {"b", "c", "d"}) {
    others.push_back(std::make_unique<RecordedComponent>(host));
    ASSERT_TRUE(others.back()->LogIn(name));
    others.back()->video.RequestVideo(3, "dave");
    ASSERT_TRUE(RunUntil([&] { return others.back()->video.ChannelState(3) != 5; }));
  }
  EXPECT_EQ(others[0]->LinkedWith("dave"), std::vector<int16_t>{3});
  EXPECT_EQ(others[1]->LinkedWith("dave"), std::vector<int16_t>{3});
  EXPECT_EQ(others[2]->video.ChannelState(3), kVideoChannelFree);
  EXPECT_TRUE(relay.Says("no link d:3 -> dave (full)"));
}

TEST(VideoRelay, APeerThatGoesAwayFreesTheChannelAndALostRelayLogsOut) {
  auto relay = std::make_unique<StubRelayProcess>();
  const std::string host = relay->Host();
  RecordedComponent alice(host);
  ASSERT_TRUE(alice.LogIn("alice"));
  {
    RecordedComponent bob(host);
    ASSERT_TRUE(bob.LogIn("bob"));
    alice.video.RequestVideo(1, "bob");
    ASSERT_TRUE(RunUntil([&] { return bob.LinkedCount() == 1; }));
    bob.video.Logout();
    EXPECT_EQ(bob.video.ChannelState(1), kVideoChannelFree);
    ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(1) == kVideoChannelFree; }));
    EXPECT_EQ(bob.states, (std::vector<int16_t>{2, 0}));
  }
  EXPECT_TRUE(RunUntil([&] { return relay->Says("logout bob"); }));
  {
    auto raw = RawClient(host, "carol");
    alice.video.RequestVideo(2, "carol");
    ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(2) == kVideoChannelFullRate; }));
    raw->Close();  // without a word
    ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(2) == kVideoChannelFree; }));
  }
  auto dan = RawClient(host, "dan");
  alice.video.RequestVideo(3, "dan");
  ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(3) == kVideoChannelFullRate; }));
  relay->Kill();
  ASSERT_TRUE(RunUntil([&] { return alice.states.size() == 2; }));
  EXPECT_EQ(alice.states, (std::vector<int16_t>{2, 0}));
  for (int16_t c = 1; c <= 3; ++c) EXPECT_EQ(alice.video.ChannelState(c), kVideoChannelFree);
  // No login again by itself, also when the relay is back.
  relay = std::make_unique<StubRelayProcess>(host, std::vector<std::string>{});
  RunFor(500);
  EXPECT_EQ(alice.states.size(), 2u);
  EXPECT_FALSE(relay->Says("login alice"));
}

TEST(VideoRelay, ASlowReaderIsReportedAsFourteenUntilItCatchesUp) {
  AliceAndARawPeer table;
  ASSERT_TRUE(table.Link("slow", 4096));
  StubRelayProcess& relay = table.relay;
  RecordedComponent& alice = table.alice;
  RawRelayClient& slow = *table.peer;
  // The reader stops reading; frames pile up at the relay.
  unsigned seed = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        alice.video.SendFrame(1, Noise(++seed));
        return alice.video.ChannelState(1) == kVideoChannelSlow;
      },
      30000))
      << relay.Output();
  EXPECT_TRUE(relay.Says("slow slow"));
  // It reads everything again.
  ASSERT_TRUE(RunUntil(
      [&] {
        slow.Poll();
        slow.received.clear();
        return alice.video.ChannelState(1) == kVideoChannelFullRate;
      },
      30000));
  EXPECT_TRUE(relay.Says("fast slow"));
  // The state changes at once; its event comes from the loop after it.
  const std::pair<int16_t, int16_t> fullRateAgain{1, 15};
  EXPECT_TRUE(RunUntil([&] { return alice.channelEvents.back() == fullRateAgain; }, 2000));
  EXPECT_EQ(alice.channelEvents.back(), fullRateAgain);
}

TEST(VideoRelay, FramesGoBothWaysEmptyOnesIncludedAndPeersHearInfoAndMode) {
  StubRelayProcess relay(std::vector<std::string>{"zhang3"});
  const std::string host = relay.Host();
  RecordedComponent alice(host), bob(host);
  ASSERT_TRUE(alice.LogIn("alice"));
  ASSERT_TRUE(bob.LogIn("bob"));
  alice.video.RequestVideo(1, "bob");
  ASSERT_TRUE(RunUntil([&] { return bob.LinkedCount() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(1) == kVideoChannelFullRate; }));

  const VideoFrame sent = Pattern(7);
  alice.video.SendFrame(1, sent);
  alice.video.SendFrame(2, sent);  // not linked: dropped
  ASSERT_TRUE(RunUntil([&] { return !bob.frames.empty(); }));
  EXPECT_EQ(bob.frames[0].first, 1);
  EXPECT_EQ(BmpFrameSize(bob.frames[0].second), (FrameSize{320, 240}));
  // JPEG on the way: close to what was sent, not the same bytes.
  const RgbPixels a = *DecodeBmpFrame(sent), b = *DecodeBmpFrame(bob.frames[0].second);
  long difference = 0;
  for (size_t i = 0; i < a.rgb.size(); ++i) difference += std::abs(a.rgb[i] - b.rgb[i]);
  EXPECT_LT(difference / static_cast<long>(a.rgb.size()), 8);

  bob.video.SendFrame(1, {});
  ASSERT_TRUE(RunUntil([&] { return !alice.frames.empty(); }));
  EXPECT_EQ(alice.frames[0], (std::pair<int16_t, VideoFrame>{1, {}}));

  // A simulated peer of the relay: its pattern comes in, and it hears what is sent to it.
  alice.video.RequestVideo(3, "zhang3");
  ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(3) == kVideoChannelFullRate; }));
  alice.video.SendCaptureInfo(3, alice.video.CaptureInfo());
  alice.video.SendCaptureMode(3, 2);
  alice.video.SendFrame(3, sent);
  ASSERT_TRUE(RunUntil([&] { return relay.Says("peer zhang3 channel 1: FRAME"); }));
  EXPECT_TRUE(relay.Says("peer zhang3 channel 1: INFO 10 bytes \"320x240/10\""));
  EXPECT_TRUE(relay.Says("peer zhang3 channel 1: MODE 2"));
  ASSERT_TRUE(RunUntil([&] { return alice.frames.size() >= 3; }));
  for (size_t i = 1; i < alice.frames.size(); ++i) {
    EXPECT_EQ(alice.frames[i].first, 3);
    EXPECT_EQ(BmpFrameSize(alice.frames[i].second), (FrameSize{320, 240}));
  }
  EXPECT_EQ(alice.errors + bob.errors, 0);
}

TEST(VideoRelay, AnOversizedMessageClosesThatConnectionAndItsLinks) {
  AliceAndARawPeer table;
  ASSERT_TRUE(table.Link("rogue"));
  StubRelayProcess& relay = table.relay;
  RecordedComponent& alice = table.alice;
  RawRelayClient& raw = *table.peer;
  raw.SendBytes({0x00, 0x10, 0x00, 0x01});  // 1 MiB + 1
  ASSERT_TRUE(RunUntil([&] { return !raw.Poll(); }));
  ASSERT_TRUE(RunUntil([&] { return alice.video.ChannelState(1) == kVideoChannelFree; }));
  EXPECT_TRUE(relay.Says("drop rogue: message over 1 MiB"));
  EXPECT_EQ(alice.states, std::vector<int16_t>{2});  // alice stays logged in
}

TEST(VideoRelay, ABadFrameIsDroppedAndLoggedOnceSoTheViewKeepsItsLastPicture) {
  AliceAndARawPeer table;
  RecordedComponent& alice = table.alice;
  Control view(ControlKind::Video, "vshow1", 1);
  alice.video.events.FrameReceived = [&](int16_t channel, const VideoFrame& frame) {
    alice.frames.emplace_back(channel, frame);
    alice.video.ShowFrame(view, frame);
  };
  ASSERT_TRUE(table.Link("peer"));

  auto send = [&](std::vector<uint8_t> bytes) {
    table.peer->Send({RelayType::Frame, 1, 0, {}, 0, std::move(bytes)});
  };
  send(JpegOfPattern(320, 240));
  ASSERT_TRUE(RunUntil([&] { return alice.frames.size() == 1; }));
  const PictureBytes shown = view.picture.data;
  ASSERT_TRUE(shown);
  std::vector<uint8_t> corrupt = JpegOfPattern(320, 240);
  std::fill(corrupt.begin() + 2, corrupt.begin() + 200, 0x5A);
  // Each comes on its own, after the channel's time between decodes: a newer frame that came
  // with it would leave only itself to decode.
  send(corrupt);
  RunFor(150);
  send(JpegOfPattern(641, 100));  // larger than a frame: never decoded
  RunFor(150);
  send({0x89, 'P', 'N', 'G'});
  RunFor(150);
  send({});  // then an empty frame, which is no picture either
  ASSERT_TRUE(RunUntil([&] { return alice.frames.size() == 2; }));
  EXPECT_TRUE(alice.frames[1].second.empty());
  EXPECT_EQ(view.picture.data, shown);
  int logged = 0;
  for (const std::string& line : alice.logs) logged += line.find("bad frame") != std::string::npos;
  EXPECT_EQ(logged, 1);
  // A good frame after them shows.
  send(JpegOfPattern(160, 120));
  ASSERT_TRUE(RunUntil([&] { return alice.frames.size() == 3; }));
  EXPECT_EQ(BmpFrameSize(alice.frames[2].second), (FrameSize{160, 120}));
  EXPECT_EQ(*view.picture.data, alice.frames[2].second);
}

// A burst of frames on one channel: only a few are decoded, and the newest is the one that
// shows last.
TEST(VideoRelay, ABurstOfFramesShowsTheNewestAndDecodesFew) {
  AliceAndARawPeer table;
  ASSERT_TRUE(table.Link("peer"));
  RecordedComponent& alice = table.alice;
  RawRelayClient& raw = *table.peer;
  const std::vector<uint8_t> older = JpegOfPattern(320, 240);
  for (int n = 0; n < 200; ++n) raw.Send({RelayType::Frame, 1, 0, {}, 0, older});
  raw.Send({RelayType::Frame, 1, 0, {}, 0, JpegOfPattern(160, 120)});
  ASSERT_TRUE(RunUntil([&] {
    return !alice.frames.empty() &&
           BmpFrameSize(alice.frames.back().second) == (FrameSize{160, 120});
  }));
  RunFor(200);
  EXPECT_EQ(BmpFrameSize(alice.frames.back().second), (FrameSize{160, 120}));
  EXPECT_LT(alice.frames.size(), 50u);
}

}  // namespace
}  // namespace varlemo::video_test
