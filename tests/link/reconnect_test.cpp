#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "link/lobby_window.h"
#include "link/packet_codec.h"
#include "link/reconnect.h"
#include "link/socks_requests.h"
#include "posix/temp_folder.h"

namespace varlemo {
namespace {

using Bytes = std::vector<uint8_t>;

// A laid-out table in a game, its link up to 192.0.2.20:5000 with the main loop running, the
// login packet built and the session bytes 12 34 taken from the server's last frame.
struct ReconnectFixture {
  ReconnectFixture() {
    Client& c = client();
    t.platform.programFolder = scratch.path;
    c.config.GameServer = {"192.0.2.20", 5000};
    c.state.custom[0].seat = 1;
    c.link.LoginPacket[3] = CmdLogin;
    c.link.LoginPacket[16] = 'p';
    c.link.SessionBytes[0] = 0x12;
    c.link.SessionBytes[1] = 0x34;
    c.link.GameLinkReady = -1;
    peer().connectDelay = 0;
    c.Winsock1->Connect("192.0.2.20", 5000);
    loop().RunFor(0);
    c.TimerBong->SetEnabled(true);
    c.link.LinkCheckOn = true;
    c.state.login.LoginOK = -1;
    c.state.login.GameRunning = -1;
    ReconnectWindow& w = window();
    auto load = w.onLoad;
    w.onLoad = [this, load] {
      ++loads;
      load();
    };
  }
  Client& client() { return *t; }
  ReconnectWindow& window() { return t->frmReconnect; }
  headless::VirtualLoop& loop() { return t.platform.Loop(); }
  headless::SocketPeer& peer() { return t.platform.Peer(); }

  // The server goes away; returns the time the main loop loaded the reconnect window.
  double Drop() {
    peer().autoAccept = false;
    peer().CloseFromPeer();
    // The link check stops watching when it loads the window.
    EXPECT_TRUE(client().link.LinkCheckOn);
    EXPECT_TRUE(loop().RunUntil([&] { return !client().link.LinkCheckOn; }, 1));
    EXPECT_TRUE(window().loaded);
    return loop().Now();
  }
  // Runs until the client connects again; the time it did.
  double NextConnect(double within = 10) {
    const size_t before = peer().ConnectRequests().size();
    EXPECT_TRUE(loop().RunUntil([&] { return peer().ConnectRequests().size() > before; }, within));
    return loop().Now();
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const auto& box : t.platform.messageBoxes) out.push_back(box.text);
    return out;
  }

  testing::LaidOutTable t;
  posix::TempFolder scratch;
  int loads = 0;
};

TEST(Reconnect, ADropMidHandEndsWhenTheServerIsBackAfterTenSeconds) {
  ReconnectFixture f;
  Client& c = f.client();
  const double t0 = f.Drop();
  EXPECT_EQ(f.window().lbTime.Caption, "1 秒后自动重连");
  EXPECT_FALSE(f.window().Visible);
  // A keep-alive queued for the link that went down is dropped when an attempt opens the new
  // one: the reconnect packet goes alone.
  MsgInfo keepAlive;
  keepAlive.itype = CmdKeepAlive;
  SendGameMessage(c, keepAlive);
  f.loop().PostAt(t0 + 9.5, [&] { f.peer().autoAccept = true; });

  for (double due : {4.0, 7.0, 10.0}) EXPECT_NEAR(f.NextConnect() - t0, due, 1e-6);
  EXPECT_EQ(f.window().ReconnectTries, 3);
  EXPECT_EQ(c.ui.Sysmsg(0).items, std::vector<std::string>{"正在重新连接服务器..."});
  // Within 200 ms of the connection: the reconnect packet alone.
  f.loop().RunFor(0.2);
  const auto& sent = f.peer().SentChunks();
  ASSERT_EQ(sent.size(), 1u);
  const Bytes& reconnect = sent[0];
  EXPECT_EQ(reconnect[3], CmdReconnect);
  EXPECT_EQ(reconnect[16], 'p');
  EXPECT_EQ(reconnect[260], 0x12);
  EXPECT_EQ(reconnect[261], 0x34);
  EXPECT_EQ(c.link.LoginPacket[3], CmdReconnect);  // the change stays in the login packet

  // The window closes at the next three-second tick, whatever the server answers.
  ASSERT_TRUE(f.loop().RunUntil([&] { return !f.window().loaded; }, 5));
  EXPECT_NEAR(f.loop().Now() - t0, 13, 1e-6);
  EXPECT_FALSE(f.window().TimerCount->Enabled());
  EXPECT_EQ(f.loads, 1);
  EXPECT_TRUE(f.Boxes().empty());
}

TEST(Reconnect, AServerThatNeverComesBackEndsTheProgramAfterSixteenAttempts) {
  ReconnectFixture f;
  // The last attempt's connect does not stay open behind the box.
  int socketInBox = -1;
  f.t.platform.whileMessageBoxOpen = [&] { socketInBox = f.client().Winsock1->State(); };
  const double t0 = f.Drop();
  EXPECT_THROW(f.loop().RunFor(60), ProgramEnded);
  EXPECT_EQ(socketInBox, kTcpClosed);
  EXPECT_NEAR(f.loop().Now() - t0, 52, 1e-6);
  EXPECT_EQ(f.peer().ConnectRequests().size(), 1u + 16u);
  EXPECT_EQ(f.window().ReconnectTries, 16);
  EXPECT_EQ(f.Boxes(), std::vector<std::string>{"重连失败，请检查您的网络！"});
  ASSERT_FALSE(f.t.ports.Lobby().received.empty());
  EXPECT_EQ(f.t.ports.Lobby().received.back().message,
            (WindowMessage{WM_SYSCOMMAND, SC_RESTORE, 0}));
  EXPECT_EQ(f.t.platform.exitStatus, 1);
}

// A SOCKS5 proxy on the scripted peer that accepts every greeting and answers every connect
// request with `connectReply`, or never when there is none.
void PlayProxy(ReconnectFixture& f, std::optional<uint8_t> connectReply) {
  Client& c = f.client();
  c.config.ProxyType = 5;
  c.config.ProxyServer = {"198.51.100.1", 1080};
  f.peer().connectDelay = 0.05;
  f.peer().onChunk = [&f, connectReply](const Bytes& chunk) {
    if (chunk == SocksGreeting()) f.peer().Deliver({5, 0}, 0.01);
    if (chunk.size() == 10 && chunk[0] == 5 && chunk[1] == 1 && connectReply)
      f.peer().Deliver({5, *connectReply, 0, 1, 0, 0, 0, 0, 0, 0}, 0.01);
  };
}

TEST(Reconnect, ThroughAProxyTheTunnelCarriesTheReconnectPacket) {
  ReconnectFixture f;
  PlayProxy(f, 0);
  const double t0 = f.Drop();
  f.peer().autoAccept = true;
  // The attempt at 4 s returns once the proxy has answered the connect.
  EXPECT_NEAR(f.NextConnect() - t0, 4.05, 1e-6);
  EXPECT_EQ(f.peer().ConnectRequests().back(), (std::pair<std::string, int>{"198.51.100.1", 1080}));
  ASSERT_TRUE(f.loop().RunUntil([&] { return f.peer().SentChunks().size() == 3; }, 1));
  const Bytes& login = f.peer().SentChunks()[2];
  ASSERT_EQ(login.size(), size_t{PacketSize});
  EXPECT_EQ(login[3], CmdReconnect);
  EXPECT_EQ(login[260], 0x12);
  EXPECT_EQ(login[261], 0x34);
  EXPECT_EQ(f.client().ui.Sysmsg(0).items, std::vector<std::string>{"连接代理服务器成功！"});
  ASSERT_TRUE(f.loop().RunUntil([&] { return !f.window().loaded; }, 5));
  EXPECT_EQ(f.window().ReconnectTries, 1);
  EXPECT_TRUE(f.Boxes().empty());
}

// The proxy is up but the game server is not: each attempt reaches the proxy and is refused
// there, or the proxy never answers the connect request. Either counts as a failed attempt,
// so the limit holds.
TEST(Reconnect, TheAttemptLimitHoldsThroughAProxyThatCannotReachTheServer) {
  for (bool refuses : {true, false}) {
    SCOPED_TRACE(refuses ? "refuses" : "stalls");
    ReconnectFixture f;
    PlayProxy(f, refuses ? std::optional<uint8_t>{5} : std::nullopt);
    const double t0 = f.Drop();
    f.peer().autoAccept = true;
    EXPECT_THROW(f.loop().RunFor(70), ProgramEnded);
    EXPECT_GT(f.loop().Now() - t0, 52);
    EXPECT_LT(f.loop().Now() - t0, 54);
    std::vector<std::string> expected(refuses ? 16 : 0, "通过代理连接主站失败！");
    expected.push_back("重连失败，请检查您的网络！");
    EXPECT_EQ(f.Boxes(), expected);
    EXPECT_EQ(f.peer().ConnectRequests().size(), 1u + 16u);
    EXPECT_EQ(f.loads, 1);
  }
}

// A first drop ends (the client got back in, or the game ended during the attempts); a later
// drop during a game gets sixteen attempts of its own.
TEST(Reconnect, ALaterDropGetsAttemptsOfItsOwn) {
  for (bool firstReconnected : {true, false}) {
    SCOPED_TRACE(firstReconnected ? "after a reconnect" : "after the game ended");
    ReconnectFixture f;
    Client& c = f.client();
    const double t0 = f.Drop();
    if (firstReconnected) {
      f.loop().PostAt(t0 + 5, [&] { f.peer().autoAccept = true; });
      ASSERT_TRUE(f.loop().RunUntil([&] { return !f.window().loaded; }, 20));
    } else {
      f.loop().PostAt(t0 + 5, [&] { c.state.login.GameRunning = 0; });
      f.loop().RunFor(10);
      EXPECT_TRUE(f.window().loaded);
      EXPECT_FALSE(f.window().TimerCount->Enabled());
      // The next game: the lobby's join brings the link back.
      f.peer().autoAccept = true;
      c.Winsock1->Close();
      c.Winsock1->Connect("192.0.2.20", 5000);
      f.loop().RunFor(0.1);
      c.link.LinkCheckOn = true;
      c.state.login.GameRunning = -1;
    }
    const int triesBefore = f.window().ReconnectTries;
    const size_t connectsBefore = f.peer().ConnectRequests().size();
    const double t1 = f.Drop();
    EXPECT_EQ(f.loads, 2);
    EXPECT_EQ(f.window().ReconnectTries, 0);
    EXPECT_GE(triesBefore, 1);
    EXPECT_NEAR(f.NextConnect() - t1, 4, 1e-6);
    EXPECT_THROW(f.loop().RunFor(60), ProgramEnded);
    EXPECT_NEAR(f.loop().Now() - t1, 52, 1e-6);
    EXPECT_EQ(f.peer().ConnectRequests().size(), connectsBefore + 16);
  }
}

TEST(Reconnect, CancellingWhileDisconnectedLeavesTheTable) {
  ReconnectFixture f;
  Client& c = f.client();
  c.ui.MainForm.windowState = WindowState::Normal;
  const double t0 = f.Drop();
  f.loop().RunFor(5);  // one attempt made
  c.state.login.NewHandReady = -1;
  f.window().pbCancel.events.click();

  EXPECT_FALSE(f.window().loaded);
  EXPECT_FALSE(f.window().TimerCount->Enabled() || f.window().TimerReconnect->Enabled());
  EXPECT_EQ(c.ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_EQ(f.t.ports.Lobby().received.back().message,
            (WindowMessage{WM_SYSCOMMAND, SC_RESTORE, 0}));
  EXPECT_EQ(c.state.login.NewHandReady, 0);
  EXPECT_EQ(c.state.buttons.AnNiuPressed[2], -1);
  EXPECT_EQ(c.Winsock1->State(), kTcpClosed);
  const size_t connects = f.peer().ConnectRequests().size();
  f.loop().RunFor(20);
  EXPECT_EQ(f.peer().ConnectRequests().size(), connects);
  EXPECT_LT(t0, f.loop().Now());
  EXPECT_FALSE(f.t.platform.exitStatus);
}

}  // namespace
}  // namespace varlemo
