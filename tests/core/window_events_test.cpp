/*
 * Drives the table window's state changes and close requests through a loaded main form and checks
 * their effects. These cover bubble ports, the video windows, the lobby window, the countdown, the
 * sound and video platforms, and the program's end. The fixture records bubble calls into one
 * list, which the tests clear before acting. A program end comes as a ProgramEnded throw with the
 * platform's exit status set.
 */
#include <gtest/gtest.h>

#include "link/client.h"
#include "link/lobby_window.h"
#include "main_form_fixture.h"

namespace varlemo {
namespace {

using testing::MainFormFixture;

// Loads the form with a working camera and lets one loop step start it. It then swaps the bubble
// ports for recorders and clears the video calls, so each test sees only what it caused.
struct WindowEvents : ::testing::Test {
  void SetUp() override {
    f.t.platform.video.startCaptureResult = 0;  // a camera runs
    ASSERT_FALSE(f.Load());
    ASSERT_FALSE(f.Run(0));  // the camera starts in the loop's next step
    SpeechBubblePorts& bubbles = f.t->bubbles;
    bubbles.hideAll = [this] { calls.push_back("hide bubbles"); };
    bubbles.settleAll = [this] { calls.push_back("settle bubbles"); };
    f.t.platform.video.calls.clear();
  }
  Form& window() { return f.t->ui.MainForm; }
  headless::ForeignWindow& lobby() { return *f.Lobby(); }

  MainFormFixture f;
  std::vector<std::string> calls;
};

// Only the visible video windows are unloaded. The lobby is sent no message.
TEST_F(WindowEvents, MinimisingHidesTheBubblesAndClosesTheVideoWindowsOnly) {
  window().SetWindowState(WindowState::Normal);
  calls.clear();
  RemoteVideo& video = f.t->windows.video;
  video.frm_Remote2.Load();
  video.frm_Remote2.Visible = true;  // a remote player's video window is open
  video.frm_Local.Load();
  video.frm_Local.Visible = true;  // and the own camera's
  video.frm_Remote3.Load();        // another one is loaded but hidden
  const auto lobbyMessages = lobby().received.size();
  window().SetWindowState(WindowState::Minimized);
  EXPECT_EQ(calls, std::vector<std::string>{"hide bubbles"});
  EXPECT_FALSE(video.frm_Remote2.loaded || video.frm_Local.loaded);
  EXPECT_TRUE(video.frm_Remote3.loaded);
  EXPECT_EQ(lobby().received.size(), lobbyMessages);
}

// Restoring raises the window twice and drops topmost. It minimises the lobby, leaves boss mode
// and puts the turn countdown back to 8 seconds with no timeouts. The bubbles are settled only
// once a hand has begun (juNum set).
TEST_F(WindowEvents, ComingBackRaisesTheWindowMinimisesTheLobbyAndLeavesBossMode) {
  TableState& s = f.t.state();
  s.countdown.BossMode = -1;
  s.countdown.TurnSeconds = 0;
  s.countdown.TimeoutCount = 3;
  const unsigned raises = window().raiseRequests;
  window().SetWindowState(WindowState::Normal);
  EXPECT_EQ(window().raiseRequests, raises + 2);
  EXPECT_FALSE(window().topMost);
  EXPECT_TRUE(lobby().minimized);
  EXPECT_EQ(s.countdown.BossMode, 0);
  EXPECT_EQ(s.countdown.TurnSeconds, 8);
  EXPECT_EQ(s.countdown.TimeoutCount, 0);
  EXPECT_TRUE(calls.empty());  // no hand yet: the bubbles are left alone

  s.hand.juNum = 1;
  window().SetWindowState(WindowState::Minimized);
  calls.clear();
  window().SetWindowState(WindowState::Normal);
  EXPECT_EQ(calls, std::vector<std::string>{"settle bubbles"});
}

// Without the lobby's window the program ends with status 1.
TEST_F(WindowEvents, ComingBackWithoutALobbyWindowEndsTheProgram) {
  f.t.platform.Lobby().CloseWindow("Lobby L");
  EXPECT_THROW(window().SetWindowState(WindowState::Normal), ProgramEnded);
  EXPECT_EQ(f.t.platform.exitStatus, 1);
}

// The close unloads every seat's video window and stops all sounds. It logs out, stops and closes
// the video in that order, removes the table window, unloads both chat windows and ends with
// status 0.
TEST_F(WindowEvents, ClosingTheWindowShutsDownInOrderAndEnds) {
  ChatWindows& chat = f.t->windows.chat;
  Loaded(chat.Talk);
  Loaded(chat.huifu);
  RemoteVideo& video = f.t->windows.video;
  for (long seat = 0; seat <= 3; ++seat) video.Window(seat).Load();
  f.t.platform.video.calls.clear();
  EXPECT_THROW(window().RequestClose(), ProgramEnded);
  for (long seat = 0; seat <= 3; ++seat) EXPECT_FALSE(video.Window(seat).loaded) << seat;
  EXPECT_EQ(f.t.platform.exitStatus, 0);
  EXPECT_FALSE(f.t.platform.Lobby().FindWindow("Table T"));
  EXPECT_TRUE(f.t.platform.sound.Playing().empty());
  EXPECT_EQ(f.t.platform.video.calls, (std::vector<std::string>{"Logout", "StopCapture", "Close"}));
  EXPECT_FALSE(chat.Talk.loaded);
  EXPECT_FALSE(chat.huifu.loaded);
  EXPECT_EQ(f.t->link.SendRing.Waiting(), 0);  // no leave packet
}

// The lobby side can close the table window as the window system's close does.
TEST_F(WindowEvents, ACloseRequestOverTheLobbyLinkUnloadsTheWindow) {
  // Each form of the message is posted to a freshly loaded form, which is run briefly to let it
  // arrive. The last video call left is the logout.
  for (bool asCommand : {false, true}) {
    MainFormFixture g;
    ASSERT_FALSE(g.Load());
    const WindowMessage close =
        asCommand ? WindowMessage{WM_SYSCOMMAND, SC_CLOSE, 0} : WindowMessage{WM_CLOSE, 0, 0};
    ASSERT_TRUE(g.t.platform.Lobby().PostMessage("Table T", close));
    EXPECT_TRUE(g.Run(0.1));
    EXPECT_EQ(g.t.platform.exitStatus, 0);
    EXPECT_EQ(g.t.platform.video.calls.back(), "Logout");
  }
}

}  // namespace
}  // namespace varlemo
