/*
 * Tests the per-tick link check and the receive-step watchdog on a client whose game link is up.
 * When the peer closes during a game, the link check prepares the hidden reconnect window once.
 * Outside a game it stops the ready countdown on every tick. With the lobby window gone it ends
 * the program with status 1. The watchdog counts receive steps that bring no frame while a game
 * runs, and on the 3000th it resets the session without sending a leave frame.
 */
#include <gtest/gtest.h>

#include "link/lobby_window.h"

#include "link/link_fixture.h"

namespace varlemo {
namespace {

using testing::LinkFixture;

// Turns the link check on and marks the login as done; the watchdog tests switch the check off
// again so that only the silent-step count acts.
struct WatchFixture : LinkFixture {
  WatchFixture() {
    client().link.LinkCheckOn = true;
    client().state.login.LoginOK = -1;
  }
  std::vector<std::string>& calls() { return t.ports.calls; }
};

TEST(LinkCheck, ADropDuringAGameLoadsTheReconnectWindowOnce) {
  WatchFixture f;
  f.client().state.login.GameRunning = -1;
  ReconnectWindow& window = f.client().frmReconnect;
  int loads = 0;
  auto load = window.onLoad;
  // Wraps the window's own load handler to count loads while keeping its effect, so a second load
  // during the five ticks after the drop would show as 2.
  window.onLoad = [&] {
    ++loads;
    load();
  };
  f.Ticks(3);
  EXPECT_FALSE(window.loaded);  // connected: nothing to do
  f.peer().CloseFromPeer();
  f.Ticks(5);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(window.loaded);
  EXPECT_FALSE(window.Visible);
  EXPECT_TRUE(window.TimerReconnect->Enabled());
  EXPECT_TRUE(f.calls().empty());
  // The whole drop costs one lobby lookup, and the found window's handle is kept in LobbyHwnd;
  // login and the link check are both switched off, so later ticks find the check off.
  EXPECT_EQ(f.t.ports.Lobby().lookups, 1);
  EXPECT_EQ(f.client().state.login.LoginOK, 0);
  EXPECT_FALSE(f.client().link.LinkCheckOn);
  EXPECT_EQ(f.client().state.login.LobbyHwnd, 1);
}

TEST(LinkCheck, ADropOutsideAGameStopsTheReadyCountdownOnEveryTick) {
  WatchFixture f;
  f.client().state.countdown.ReadyCountdownOn = true;
  f.peer().CloseFromPeer();
  f.Ticks(4);
  // Four ticks give four lookups: the check stays on and handles the drop again on every tick.
  EXPECT_EQ(f.t.ports.Lobby().lookups, 4);
  EXPECT_FALSE(f.client().frmReconnect.loaded);
  EXPECT_FALSE(f.client().state.countdown.ReadyCountdownOn);
  EXPECT_TRUE(f.client().link.LinkCheckOn);
}

TEST(LinkCheck, ADropWithTheLobbyGoneEndsTheProgram) {
  // A running game and no game end the same way when the lobby cannot be found.
  for (int16_t gameRunning : {0, -1}) {
    WatchFixture f;
    f.client().state.login.GameRunning = gameRunning;
    f.t.ports.CloseLobby();
    f.peer().CloseFromPeer();
    EXPECT_THROW(f.Ticks(2), ProgramEnded);
    EXPECT_EQ(f.t.platform.exitStatus, 1);
    EXPECT_FALSE(f.client().frmReconnect.loaded);
    EXPECT_EQ(f.client().state.login.LobbyHwnd, 0);
  }
}

// Receive steps come every second tick on an idle link; the 3000th without a frame while a
// game runs leaves the table.
TEST(Watchdog, LeavesTheTableAfter3000SilentReceiveSteps) {
  WatchFixture f;
  Client& c = f.client();
  c.link.LinkCheckOn = false;
  c.state.login.GameRunning = -1;
  c.state.login.NewHandReady = -1;
  c.link.DataArrived = true;
  // 2 × 2998 ticks give 2998 receive steps, and each one is counted as silent.
  f.Ticks(2 * 2998);
  EXPECT_EQ(c.link.NoDataTicks, 2998);
  EXPECT_TRUE(f.calls().empty());

  // A frame on the 2999th step restarts the count.
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 1), 0.025);
  f.Ticks(2);
  EXPECT_EQ(c.link.NoDataTicks, 0);
  f.calls().clear();
  // Another 2999 silent steps and one extra tick still change nothing; the 3000th step falls in
  // the next two ticks.
  f.Ticks(2 * 2999 + 1);
  EXPECT_TRUE(f.calls().empty());
  f.Ticks(2);
  // The session was reset: disconnected, the speech bubbles closed, the start button pressed.
  EXPECT_EQ(f.calls(), (std::vector<std::string>{"CloseSpeakBoxes"}));
  EXPECT_EQ(c.Winsock1->State(), kTcpClosed);
  EXPECT_EQ(c.state.buttons.AnNiuPressed[2], -1);
  EXPECT_EQ(c.state.login.GameRunning, 0);
  EXPECT_FALSE(f.t.ports.Lobby().minimized);
  ASSERT_FALSE(f.t.ports.Lobby().received.empty());
  EXPECT_EQ(f.t.ports.Lobby().received.back().message,
            (WindowMessage{WM_SYSCOMMAND, SC_RESTORE, 0}));
  EXPECT_EQ(c.ui.Sysmsg(0).items, std::vector<std::string>{"已经与服务器断开连接，请重新入座！"});
  EXPECT_EQ(c.ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_EQ(c.state.login.NewHandReady, 0);
  EXPECT_EQ(c.link.NoDataTicks, 0);
  EXPECT_TRUE(f.peer().SentChunks().empty());  // no leave packet
}

TEST(Watchdog, WithTheLobbyGoneEndsTheProgram) {
  WatchFixture f;
  f.client().link.LinkCheckOn = false;
  f.client().state.login.GameRunning = -1;
  f.client().link.DataArrived = true;
  // Preset so that the very next receive step is the 3000th silent one; the program ends before
  // any reset.
  f.client().link.NoDataTicks = 2999;
  f.t.ports.CloseLobby();
  EXPECT_THROW(f.Ticks(2), ProgramEnded);
  EXPECT_EQ(f.client().Winsock1->State(), kTcpConnected);  // no session reset
  EXPECT_EQ(f.t.ports.Count("CloseSpeakBoxes"), 0u);
}

TEST(Watchdog, SleepsOutsideAGame) {
  WatchFixture f;
  f.client().link.DataArrived = true;
  // GameRunning stays 0 here, so 7000 ticks leave the count at zero.
  f.Ticks(7000);
  EXPECT_EQ(f.client().link.NoDataTicks, 0);
  EXPECT_TRUE(f.calls().empty());
}

}  // namespace
}  // namespace varlemo
