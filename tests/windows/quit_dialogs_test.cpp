/*
 * Drives the table's two leaving dialogs through a WindowTable test client: the quit confirmation
 * opened by the quit command button, and the game-over notice loaded when a server notice arrives.
 * Each test clicks controls as a user would. It then checks the client state, the table window's
 * state, the leave frames sent and the messages the lobby window received. Several tests post a
 * click on the platform loop so that it fires inside the wait after a leave packet, which is how a
 * press made during leaving is reached. The last test checks the translucency that loading gives
 * the dialogs and score boards.
 */
#include <gtest/gtest.h>

#include "dispatch/frame_delivery.h"
#include "input/command_buttons.h"
#include "link/leave_table.h"
#include "platform/gbk.h"
#include "windows/window_table.h"

namespace varlemo {
namespace {

using testing::EndsProgram;
using testing::WindowTable;

// A server notice as the main loop takes it: the dispatcher shows the notice box, then sends
// its own leave packet.
void ShowNoticeAndLeave(WindowTable& t, const std::string& text) {
  const std::string gbk = Utf8ToGbk(text);
  // The text goes in as GBK bytes in field 16 of a CmdServerNotice frame, and the tests below
  // expect the notice box to be loaded by the time Deliver returns.
  testing::Deliver(*t, testing::ServerFrame(CmdServerNotice, 0, {},
                                            {{16, std::vector<uint8_t>(gbk.begin(), gbk.end())}}));
}

TEST(QuitDialog, OpensOverTheTableWithTheEscapeWarningOnlyWhileAHandIsPlayed) {
  struct Case {
    int16_t gameRunning, watchMode;
    bool warning;
  };
  // -1 is the true value of these flags. Only a running hand that is not being watched shows the
  // warning; with no hand, or while watching, it is hidden, and the question label shows in every
  // case.
  for (Case c : {Case{-1, 0, true}, {0, 0, false}, {-1, -1, false}}) {
    SCOPED_TRACE(::testing::Message() << c.gameRunning << " " << c.watchMode);
    WindowTable t;
    t.state().login.GameRunning = c.gameRunning;
    t.state().login.WatchMode = c.watchMode;
    // The quit button toggles the dialog: this press opens it, and the press at the end of the
    // loop hides it again.
    AnNiu_Click(*t, kQuitButton);
    QuitDialog& dialog = t->windows.frmExit;
    EXPECT_TRUE(dialog.Visible);
    EXPECT_TRUE(dialog.topMost);
    EXPECT_EQ(dialog.Label2.Visible, c.warning);
    EXPECT_EQ(dialog.Label2.Caption, "游戏正在进行，逃跑会扣分！");
    EXPECT_TRUE(dialog.Label1.Visible);
    EXPECT_EQ(dialog.Label1.Caption, "您真的要退出吗？");
    // Centred on the table picture from the window's corner, at whole pixels: 100.7 + 352
    // and 60.3 + 294.
    EXPECT_DOUBLE_EQ(dialog.Left, 453 * 15);
    EXPECT_DOUBLE_EQ(dialog.Top, 354 * 15);
    // The buttons take their pictures' size.
    EXPECT_EQ(dialog.pbCloseMe.picture.resourceId, 130);
    EXPECT_EQ(dialog.pbCancel.picture.resourceId, 132);
    // Picture 130 makes the OK button 70 wide and picture 132 makes the cancel button 29 high.
    EXPECT_DOUBLE_EQ(dialog.pbCloseMe.Width, 70);
    EXPECT_DOUBLE_EQ(dialog.pbCancel.Height, 29);
    AnNiu_Click(*t, kQuitButton);
    EXPECT_FALSE(dialog.Visible);
  }
}

TEST(QuitDialog, OkLeavesForTheLobbyWithOneLeaveFrameWhenConnectedAndNoneWhenNot) {
  // Without a link the OK still runs every reset checked below; only the leave frame depends on
  // being connected.
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    WindowTable t;
    if (connected) t.Connect();
    // Both are set non-zero so that their reset to 0 by the OK can be seen.
    t.state().hand.juNum = 3;
    t.state().login.NewHandReady = -1;
    AnNiu_Click(*t, kQuitButton);
    WindowTable::Click(t->windows.frmExit.pbCloseMe);

    EXPECT_EQ(t.LeaveFrames(), connected ? 1u : 0u);
    EXPECT_EQ(t->Winsock1->State(), kTcpClosed);
    EXPECT_FALSE(t->TimerBong->Enabled());
    EXPECT_EQ(t.state().hand.juNum, 0);
    EXPECT_EQ(t.state().login.NewHandReady, 0);
    EXPECT_FALSE(t->windows.frmExit.loaded);
    EXPECT_FALSE(t->windows.frmExit.Visible);
    EXPECT_EQ(t->ui.MainForm.windowState, WindowState::Minimized);
    // The OK minimizes the table and restores the lobby by a window command instead of ending the
    // program, so exitStatus stays unset.
    EXPECT_TRUE(t.LobbyRestoredByCommand());
    EXPECT_NE(t.state().login.LobbyHwnd, 0);
    EXPECT_FALSE(t.state().login.LeaveRunning);
    EXPECT_FALSE(t.platform.exitStatus);
  }
}

TEST(QuitDialog, CancelChangesNothingElse) {
  WindowTable t;
  t.Connect();
  // A hand is running, and cancel leaves it running: the link stays connected, the timer enabled
  // and the lobby receives nothing.
  t.state().login.GameRunning = -1;
  AnNiu_Click(*t, kQuitButton);
  WindowTable::Click(t->windows.frmExit.pbCancel);
  EXPECT_FALSE(t->windows.frmExit.loaded);
  EXPECT_FALSE(t->windows.frmExit.Visible);
  EXPECT_EQ(t->Winsock1->State(), kTcpConnected);
  EXPECT_TRUE(t->TimerBong->Enabled());
  EXPECT_EQ(t.state().login.GameRunning, -1);
  EXPECT_EQ(t.LeaveFrames(), 0u);
  EXPECT_TRUE(t.lobby->received.empty());
  EXPECT_EQ(t->ui.MainForm.windowState, WindowState::Normal);
}

TEST(QuitDialog, ASecondOkWhileTheFirstIsLeavingDoesNothing) {
  WindowTable t;
  t.Connect();
  AnNiu_Click(*t, kQuitButton);
  Control& ok = t->windows.frmExit.pbCloseMe;
  // The second press lands in the leave packet's wait, which runs events.
  int presses = 0;
  // The posted click can fire only once the loop runs events, which first happens in the wait that
  // follows the first OK's leave packet.
  t.platform.Loop().PostAt(t.Now() + 0.1, [&] {
    ++presses;
    WindowTable::Click(ok);
  });
  WindowTable::Click(ok);
  t.platform.Loop().RunFor(1);  // the second press, held, finds its dialog gone
  // The posted handler did run once, yet only one leave frame reached the server.
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(t.LeaveFrames(), 1u);
  int restores = 0;
  // Each lobby message with wParam 0xF120 counts as one restore; one in total means the held press
  // restored nothing a second time.
  for (const auto& m : t.lobby->received) restores += m.message.wParam == 0xF120;
  EXPECT_EQ(restores, 1);
}

TEST(GameOverNotice, LoadingItMarksTheTableClosedAgainEveryTime) {
  WindowTable t;
  ShowNoticeAndLeave(t, "玩家金币不足，游戏结束！");
  OtherExitDialog& box = t->windows.frmOtherExit;
  // Loading the box sets TableClosed to -1.
  EXPECT_EQ(t.state().login.TableClosed, -1);
  EXPECT_DOUBLE_EQ(box.imgOK.Width, 70);
  EXPECT_DOUBLE_EQ(box.imgCancel.Height, 30);
  EXPECT_EQ(box.imgOK.picture.designName, "button_back_to_hall");
  EXPECT_EQ(box.imgCancel.picture.designName, "button_view_game");
  WindowTable::Click(box.imgCancel);
  EXPECT_FALSE(box.loaded);
  t.state().login.TableClosed = 0;  // a hand start clears it
  // A second notice loads the box again and marks the table closed again, after the flag was
  // cleared by hand.
  ShowNoticeAndLeave(t, "服务器维护");
  EXPECT_TRUE(box.loaded);
  EXPECT_EQ(t.state().login.TableClosed, -1);
}

TEST(GameOverNotice, OkReturnsToTheLobbyWithoutALeaveFrameOfItsOwn) {
  WindowTable t;
  t.Connect();
  ShowNoticeAndLeave(t, "有玩家退出，游戏结束！");
  ASSERT_EQ(t.LeaveFrames(), 1u);  // the dispatcher's
  WindowTable::Click(t->windows.frmOtherExit.imgOK);
  // The OK adds no frame: the count is still the dispatcher's single one.
  EXPECT_EQ(t.LeaveFrames(), 1u);
  EXPECT_FALSE(t->windows.frmOtherExit.loaded);
  EXPECT_EQ(t->ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_TRUE(t.LobbyRestoredByCommand());
}

// Pressed while the dispatcher's own leave waits with events running, the OK is held: it
// returns to the lobby once the leave is over, once, and sends nothing of its own.
TEST(GameOverNotice, OkDuringTheDispatchersOwnLeaveRunsOnceItIsOver) {
  WindowTable t;
  t.Connect();
  OtherExitDialog& box = t->windows.frmOtherExit;
  bool heldInTheWait = false;
  // Posted 0.2 s ahead, the click fires inside the dispatcher's leave wait. At that moment nothing
  // has happened yet: the box is visible, the lobby has no message and the table window is normal.
  t.platform.Loop().PostAt(t.Now() + 0.2, [&] {
    WindowTable::Click(box.imgOK);
    heldInTheWait = box.Visible && t.lobby->received.empty() &&
                    t->ui.MainForm.windowState == WindowState::Normal;
  });
  ShowNoticeAndLeave(t, "服务器维护");
  EXPECT_TRUE(heldInTheWait);
  // A further second of loop time ends the wait, and the held OK then acts once.
  t.platform.Loop().RunFor(1);
  EXPECT_FALSE(box.loaded);
  EXPECT_EQ(t->ui.MainForm.windowState, WindowState::Minimized);
  int restores = 0;
  for (const auto& m : t.lobby->received) restores += m.message.wParam == 0xF120;
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(t.LeaveFrames(), 1u);
}

TEST(GameOverNotice, CancelKeepsTheTableOnViewUntilTheStartButtonLeavesWithoutSending) {
  WindowTable t;
  t.Connect();
  t.state().login.GameRunning = -1;
  t.state().hand.juNum = 2;
  ShowNoticeAndLeave(t, "有玩家退出，游戏结束！");
  // Cancel stays with the finished table: TableClosed stays set, the hand and link checking stop,
  // and the hand count of 2 is kept.
  WindowTable::Click(t->windows.frmOtherExit.imgCancel);
  EXPECT_EQ(t.state().login.TableClosed, -1);
  EXPECT_EQ(t.state().login.GameRunning, 0);
  EXPECT_FALSE(t->link.LinkCheckOn);
  EXPECT_EQ(t->ui.MainForm.windowState, WindowState::Normal);
  EXPECT_EQ(t.state().hand.juNum, 2);
  EXPECT_TRUE(t.lobby->received.empty());

  // A label and the history board are put up so that the start button's clearing of them can be
  // seen.
  t->ui.Label3.Visible = true;
  t->windows.boards.Hero.Load();
  t->windows.boards.Hero.Visible = true;
  // With the table closed, the start button leaves for the lobby instead of starting a hand, and
  // queues no frame.
  AnNiu_Click(*t, kStartButton);
  EXPECT_EQ(t.LeaveFrames(), 1u);  // still only the dispatcher's
  EXPECT_FALSE(t->link.SendRing.HasFrame());
  EXPECT_FALSE(t->windows.boards.Hero.Visible);
  EXPECT_FALSE(t->ui.Label3.Visible);
  EXPECT_EQ(t.state().hand.juNum, 0);
  EXPECT_EQ(t->ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_TRUE(t.LobbyRestoredByCommand());
}

TEST(QuitDialogs, WithoutTheLobbyWindowOkEndsTheProgramAfterTheResets) {
  for (bool notice : {false, true}) {
    SCOPED_TRACE(notice);
    WindowTable t;
    t.state().hand.juNum = 4;
    // With the lobby window closed, the OK ends the program instead of restoring the lobby.
    t.platform.Lobby().CloseWindow(WindowTable::kLobby);
    Control* ok = &t->windows.frmExit.pbCloseMe;
    if (notice) {
      ShowNoticeAndLeave(t, "服务器维护");
      ok = &t->windows.frmOtherExit.imgOK;
    } else {
      AnNiu_Click(*t, kQuitButton);
    }
    // Both dialogs end the program with exit status 1, only after the hand count reset, and
    // without showing a message box.
    EXPECT_TRUE(EndsProgram([&] { WindowTable::Click(*ok); }));
    EXPECT_EQ(t.platform.exitStatus, 1);
    EXPECT_EQ(t.state().hand.juNum, 0);
    EXPECT_TRUE(t.platform.messageBoxes.empty());
  }
}

}  // namespace
}  // namespace varlemo

namespace varlemo {
namespace {

// The dialogs and boards load translucent only on the system version that shows it.
TEST(WindowsAroundTheTable, LoadTranslucentOnlyOnPlatformTwoVersionFive) {
  struct Case {
    int platformId, major, alpha;
  };
  // Only platform 2 with major version 5 gives alpha 200. A newer or older major, or another
  // platform, loads opaque at 255.
  for (Case c : {Case{2, 5, 200}, {2, 6, 255}, {2, 4, 255}, {1, 5, 255}}) {
    SCOPED_TRACE(::testing::Message() << c.platformId << "." << c.major);
    WindowTable t;
    t.platform.systemVersion = {c.platformId, c.major};
    for (Form* window :
         {static_cast<Form*>(&t->windows.frmExit), static_cast<Form*>(&t->windows.frmOtherExit),
          static_cast<Form*>(&t->windows.VosSet), static_cast<Form*>(&t->windows.Information),
          static_cast<Form*>(&t->windows.boards.Score),
          static_cast<Form*>(&t->windows.boards.Hero)}) {
      window->Load();
      EXPECT_EQ(window->alpha, c.alpha) << window->Name();
    }
  }
}

}  // namespace
}  // namespace varlemo
