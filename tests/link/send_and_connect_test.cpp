#include <gtest/gtest.h>

#include "link/link_fixture.h"
#include "link/lobby_window.h"

namespace varlemo {
namespace {

using testing::LinkFixture;
using testing::TestClient;

MsgInfo Numbered(int16_t n) {
  MsgInfo info;
  info.itype = CmdDiscard;
  info.seat = 1;
  info.value[0] = n;
  return info;
}

std::vector<uint8_t> LoginPacketFor(Client& c) {
  auto& p = c.link.LoginPacket;
  p.fill(0);
  p[3] = CmdLogin;
  for (char ch : std::string("abc"))
    p[16 + static_cast<size_t>(ch - 'a')] = static_cast<uint8_t>(ch);
  return {p.begin(), p.end()};
}

TEST(SendStep, OneQueuedFramePerTickThenIdle) {
  LinkFixture f;
  for (int16_t n = 0; n < 3; ++n) SendGameMessage(f.client(), Numbered(n));
  f.Ticks(1);
  ASSERT_EQ(f.peer().SentChunks().size(), 1u);
  f.Ticks(2);
  const auto& chunks = f.peer().SentChunks();
  ASSERT_EQ(chunks.size(), 3u);
  for (int16_t n = 0; n < 3; ++n) {
    ASSERT_EQ(chunks[static_cast<size_t>(n)].size(), static_cast<size_t>(PacketSize));
    EXPECT_EQ(chunks[static_cast<size_t>(n)][9], n);
  }
  EXPECT_TRUE(f.client().link.SendPending);
  f.Ticks(1);
  EXPECT_FALSE(f.client().link.SendPending);
  EXPECT_EQ(f.peer().SentChunks().size(), 3u);
}

// While the socket connects the lobby hears LM_JOIN every 200 ms; a frame queued meanwhile
// goes out on the first tick after the connection is up, and the login packet goes out
// directly at the next connect step, not through the send ring.
TEST(ConnectStep, LogsInOnceConnectedAndSendsWhatWasQueued) {
  TestClient t;
  Client& c = *t;
  auto& loop = t.platform.Loop();
  auto& peer = t.platform.Peer();
  peer.autoAccept = false;
  const std::vector<uint8_t> login = LoginPacketFor(c);
  c.link.GameLinkReady = -1;
  c.state.custom[0].seat = 2;
  c.Winsock1->Connect("192.0.2.20", 5000);
  c.link.ConnectPending = true;
  c.link.ConnectTicks = 0;
  c.TimerBong->SetEnabled(true);
  SendGameMessage(c, Numbered(7));

  loop.RunFor(1.0);  // 20 ticks, still connecting
  EXPECT_EQ(t.ports.LobbyMessages(), std::vector<int32_t>(5, LM_JOIN));
  EXPECT_TRUE(peer.SentChunks().empty());
  EXPECT_TRUE(c.link.SendPending);

  loop.RunFor(0.01);
  peer.AcceptConnect();  // between tick 20 and 21; the next connect step is at tick 24
  loop.RunFor(0.05);
  EXPECT_TRUE(peer.SentChunks().empty()) << "the queued frame waits for the login";
  EXPECT_FALSE(c.link.LinkCheckOn);

  loop.RunFor(0.15);
  ASSERT_FALSE(peer.SentChunks().empty());
  EXPECT_EQ(peer.SentChunks()[0], login);
  EXPECT_EQ(t.ports.LobbyMessages().back(), LM_ONLINE);
  EXPECT_EQ(t.ports.LobbyMessages().size(), 7u);  // six joins, then online
  EXPECT_EQ(c.state.login.LoginPending, -1);
  EXPECT_TRUE(c.link.LinkCheckOn);
  EXPECT_FALSE(c.link.ConnectPending);

  loop.RunFor(1.0);
  ASSERT_EQ(peer.SentChunks().size(), 2u);  // the login goes out once, then the queued frame
  EXPECT_EQ(peer.SentChunks()[1][9], 7);
  EXPECT_EQ(t.ports.LobbyMessages().size(), 7u);
}

TEST(KeepAlive, QueuesCommand24EveryFiveSecondsWithTheSessionBytes) {
  LinkFixture f;
  f.client().link.SessionBytes[0] = 0x12;
  f.client().link.SessionBytes[1] = 0x34;
  f.client().TimerKeepAlive->SetEnabled(true);
  f.loop().RunFor(4.9);
  EXPECT_TRUE(f.peer().SentChunks().empty());
  f.loop().RunFor(10.2);
  const auto& chunks = f.peer().SentChunks();
  ASSERT_EQ(chunks.size(), 3u);
  std::vector<uint8_t> expected(PacketSize, 0);
  expected[3] = CmdKeepAlive;
  expected[6] = 1;
  expected[260] = 0x12;
  expected[261] = 0x34;
  for (const auto& chunk : chunks) EXPECT_EQ(chunk, expected);
}

}  // namespace
}  // namespace varlemo
