#include <gtest/gtest.h>

#include "link/lobby_window.h"

#include <numeric>

#include "link/link_fixture.h"
#include "link/reconnect.h"

namespace varlemo {
namespace {

using testing::LinkFixture;

std::vector<int> Range(int first, int count) {
  std::vector<int> v(static_cast<size_t>(count));
  std::iota(v.begin(), v.end(), first);
  return v;
}

TEST(ReceiveStep, A273ByteArrivalDispatchesOneFrameAndKeepsTheOddByte) {
  LinkFixture f;
  std::vector<uint8_t> bytes = LinkFixture::NumberedFrames(0, 2);
  f.peer().Deliver({bytes.begin(), bytes.begin() + PacketSize + 1}, 0.025);
  f.Ticks(1);
  EXPECT_EQ(f.Dispatched(), 0u);
  f.Ticks(1);
  EXPECT_EQ(f.DispatchedNumbers(), std::vector<int>{0});
  f.Ticks(10);
  EXPECT_EQ(f.Dispatched(), 1u);
  EXPECT_EQ(f.client().link.RecvRing.Waiting(), 1);

  // The rest of the second frame completes it; it is read from its own start.
  f.peer().Deliver({bytes.begin() + PacketSize + 1, bytes.end()}, 0.025);
  f.Ticks(2);
  EXPECT_EQ(f.DispatchedNumbers(), (std::vector<int>{0, 1}));
  EXPECT_EQ(f.client().link.RecvRing.Waiting(), 0);
}

TEST(ReceiveStep, OddSizedArrivalsKeepTheStreamAligned) {
  LinkFixture f;
  std::vector<uint8_t> bytes = LinkFixture::NumberedFrames(0, 5);
  size_t at = 0;
  double delay = 0.025;
  for (size_t size : {1u, 100u, 271u, 5u, 439u, 1u, 543u}) {
    f.peer().Deliver(
        {bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + size)},
        delay);
    at += size;
    delay += 0.013;
  }
  ASSERT_EQ(at, bytes.size());
  f.Ticks(20);
  EXPECT_EQ(f.DispatchedNumbers(), Range(0, 5));
}

TEST(ReceiveStep, TenFramesAtOnceGoOutOnTenConsecutiveTicks) {
  LinkFixture f;
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 10), 0.025);
  std::vector<size_t> perTick;
  for (int i = 0; i < 13; ++i) {
    f.Ticks(1);
    perTick.push_back(f.Dispatched());
  }
  EXPECT_EQ(perTick, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
  EXPECT_EQ(f.DispatchedNumbers(), Range(0, 10));
}

// Frames already waiting are not held back by later arrivals: a steady stream of one frame
// every 50 ms is dispatched at one frame per tick.
TEST(ReceiveStep, ASteadyStreamOfArrivalsDoesNotStarveDispatch) {
  LinkFixture f;
  const int arrivals = 40;
  for (int i = 0; i < arrivals; ++i)
    f.peer().Deliver(LinkFixture::NumberedFrames(i, 1), 0.025 + i * LinkFixture::kTick);
  f.Ticks(arrivals);
  // Two ticks of latency for the first frame, then one frame per tick.
  EXPECT_GE(f.Dispatched(), static_cast<size_t>(arrivals - 2));
  f.Ticks(4);
  EXPECT_EQ(f.DispatchedNumbers(), Range(0, arrivals));
}

TEST(ReceiveStep, AnArrivalWithNothingWaitingStillWaitsTwoTicks) {
  LinkFixture f;
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 1), 0.025);
  f.peer().Deliver(LinkFixture::NumberedFrames(1, 1), 0.026);  // a backlog now
  f.Ticks(1);
  EXPECT_EQ(f.Dispatched(), 0u);
  f.Ticks(2);
  EXPECT_EQ(f.DispatchedNumbers(), (std::vector<int>{0, 1}));
}

// More than the ring holds arrives at once: what does not fit stays in the socket and is
// taken as the ring drains, without further arrivals, in order, and the program goes on.
TEST(ReceiveStep, ABurstLargerThanTheRingIsDispatchedInOrder) {
  LinkFixture f;
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 300), 0.025);
  f.Ticks(1);
  EXPECT_EQ(f.client().link.RecvRing.Waiting(), RingSize - 1);
  EXPECT_GT(f.client().Winsock1->BytesAvailable(), 0u);
  f.Ticks(305);
  EXPECT_FALSE(f.t.platform.exitStatus.has_value());
  EXPECT_EQ(f.DispatchedNumbers(), Range(0, 300));
  EXPECT_EQ(f.client().Winsock1->BytesAvailable(), 0u);
}

// The server sends a burst and closes: the frames it sent before closing are still taken,
// and the socket is closed once they are in.
TEST(ReceiveStep, AServerCloseAfterABurstLosesNothing) {
  LinkFixture f;
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 200), 0.025);
  f.loop().RunFor(0.03);
  f.peer().CloseFromPeer();
  f.Ticks(2);
  EXPECT_EQ(f.client().Winsock1->State(), kTcpClosing);
  f.Ticks(205);
  EXPECT_EQ(f.DispatchedNumbers(), Range(0, 200));
  EXPECT_EQ(f.client().Winsock1->State(), kTcpClosed);
}

TEST(ReceiveStep, AServerCloseWithNothingLeftClosesAtOnce) {
  LinkFixture f;
  f.peer().CloseFromPeer();
  f.loop().RunFor(0.001);
  EXPECT_EQ(f.client().Winsock1->State(), kTcpClosed);
}

TEST(ReceiveStep, AFailingDispatchIsIgnoredAndTheLoopGoesOn) {
  LinkFixture f;
  auto record = f.client().linkPorts.serverMessage;
  f.client().linkPorts.serverMessage = [&](const Frame& frame) {
    record(frame);
    MsgInfo info;
    DecodeFrame(frame, info);
    if (info.value[0] == 0) throw ClientError("bad seat");
  };
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 3), 0.025);
  f.Ticks(5);
  EXPECT_EQ(f.DispatchedNumbers(), Range(0, 3));
  EXPECT_TRUE(f.client().TimerBong->Enabled());
  ASSERT_EQ(f.t.platform.logLines.size(), 1u);
  EXPECT_NE(f.t.platform.logLines[0].find("bad seat"), std::string::npos);
}

// The server closes in the middle of a frame and a new connection is opened: its frames decode
// as they were sent, and the whole frames of the old connection are still dispatched first.
TEST(ReceiveStep, ANewConnectionStartsOnAnAlignedStream) {
  struct Case {
    const char* name;
    void (*reopen)(Client&);
  };
  const Case cases[] = {
      {"the lobby's join",
       [](Client& c) {
         LobbyWindowProc(c, {LM_JOIN, 0, 0});
       }},
      {"a reconnect attempt", [](Client& c) { ReconnectServer(c, c.link.LoginPacket); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    f.client().config.GameServer = {"192.0.2.20", 5000};
    std::vector<uint8_t> old = LinkFixture::NumberedFrames(0, 3);
    old.resize(2 * PacketSize + 100);  // two whole frames and the start of a third
    f.peer().Deliver(old, 0.02);
    f.loop().PostAt(0.03, [&] { f.peer().CloseFromPeer(); });
    f.loop().PostAt(0.04, [&] { c.reopen(f.client()); });
    f.loop().PostAt(0.06, [&] { f.peer().Deliver(LinkFixture::NumberedFrames(10, 3)); });
    f.Ticks(12);
    EXPECT_EQ(f.peer().ConnectRequests().size(), 2u);
    EXPECT_EQ(f.DispatchedNumbers(), (std::vector<int>{0, 1, 10, 11, 12}));
    EXPECT_EQ(f.client().link.RecvRing.Waiting(), 0);
  }
}

TEST(DataArrival, DuringTheProxyHandshakeBytesGoToTheProxyRing) {
  LinkFixture f;
  f.client().link.GameLinkReady = 0;
  f.client().link.SocksState = 2;  // the method reply is awaited
  f.peer().Deliver({5, 2}, 0.001);
  f.loop().RunFor(0.002);
  EXPECT_EQ(f.client().link.ProxyRing.bytes[0], 5);
  EXPECT_EQ(f.client().link.ProxyRing.bytes[1], 2);
  // The reply was examined at once: the user and password request answers it.
  ASSERT_EQ(f.peer().SentChunks().size(), 1u);
  EXPECT_EQ(f.peer().SentChunks()[0], (std::vector<uint8_t>{1, 0, 0}));
  EXPECT_EQ(f.client().link.ProxyRing.write, 0);  // the next reply starts at 0
  EXPECT_FALSE(f.client().link.DataArrived);
  EXPECT_EQ(f.client().link.RecvRing.Waiting(), 0);

  // A reply that overruns the proxy ring brings the lobby back and ends the program.
  f.peer().Deliver(std::vector<uint8_t>(ProxyRingSize, 0), 0.001);
  EXPECT_THROW(f.loop().RunFor(0.002), ProgramEnded);
  ASSERT_FALSE(f.t.ports.Lobby().received.empty());
  EXPECT_EQ(f.t.ports.Lobby().received.back().message,
            (WindowMessage{WM_SYSCOMMAND, SC_RESTORE, 0}));
}

}  // namespace
}  // namespace varlemo
