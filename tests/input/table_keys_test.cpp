// The table's keys: the boss key F1, Esc for the quit dialog and the hot key Alt then C, as
// the table picture and the chat box hear them; and the boss key pressed by the main loop.

#include <gtest/gtest.h>

#include <vector>

#include "input/table_keys.h"
#include "input/turn_table.h"
#include "wiring/wire_client.h"

namespace varlemo {
namespace {

using testing::TurnTable;

constexpr int kAlt = 18;
constexpr int kC = 67;
constexpr int kA = 65;

struct KeysTable : TurnTable {
  KeysTable() {
    Form& table = client->ui.MainForm;
    table.Move(300, 150, 1024 * 15, 768 * 15);
    table.Visible = true;
    table.windowState = WindowState::Normal;  // up, as after the seating
  }
  void Keys(std::initializer_list<int> codes) {
    for (int code : codes) client->ui.Pic1.events.keyDown(code, 0);
  }
  Form& Table() { return client->ui.MainForm; }
  QuitDialog& Quit() { return client->windows.frmExit; }
  Form& Talk() { return client->windows.chat.Talk; }
};

TEST(BossKey, HidesTheWindowsTheTableAndTheLobbyAndStopsTheTurnClock) {
  KeysTable t;
  TableState& s = t.state();
  std::vector<Form*> windows = {&t->windows.Information, &t->windows.chat.Talk,
                                &t->windows.VosSet,      &t->windows.frmExit,
                                &t->windows.boards.Hero, &t->windows.boards.Score};
  for (Form* w : windows) {
    w->Load();
    w->Visible = true;
  }
  t.Keys({kAlt, 112});

  EXPECT_EQ(s.countdown.BossMode, kTrue);
  for (Form* w : windows) EXPECT_FALSE(w->Visible) << w->Name();
  EXPECT_EQ(s.countdown.TurnSeconds, 0);
  EXPECT_EQ(t.Table().windowState, WindowState::Minimized);
  EXPECT_TRUE(t.ports.Lobby().minimized);
  // F1 also clears a half-entered hot key: C alone opens nothing now.
  EXPECT_EQ(s.chat.HotKeyState[0], 0);
  t.Keys({kC});
  EXPECT_FALSE(t.Talk().Visible);

  // Coming back leaves boss mode; the windows the key hid stay hidden.
  t.Table().SetWindowState(WindowState::Normal);
  EXPECT_EQ(s.countdown.BossMode, 0);
  for (Form* w : windows) EXPECT_FALSE(w->Visible) << w->Name();
}

TEST(BossKey, TheWindowsItHidesLoadOnTheWay) {
  KeysTable t;
  t.Keys({112});
  EXPECT_TRUE(t->windows.frmExit.loaded);
  EXPECT_TRUE(t->windows.boards.Score.loaded);
  EXPECT_FALSE(t->windows.frmExit.Visible);
}

TEST(BossKey, TheChatBoxHearsOnlyF1) {
  KeysTable t;
  for (int code : {27, kAlt, kC}) t->ui.Chat.events.keyDown(code, 0);
  EXPECT_FALSE(t.Quit().Visible);
  EXPECT_FALSE(t.Talk().Visible);
  EXPECT_EQ(t.state().countdown.BossMode, 0);
  t->ui.Chat.events.keyDown(112, 0);
  EXPECT_EQ(t.state().countdown.BossMode, kTrue);
  EXPECT_EQ(t.Table().windowState, WindowState::Minimized);
}

TEST(BossKey, WithoutALobbyWindowTheProgramEndsAfterTheTableIsMinimised) {
  KeysTable t;
  t.ports.CloseLobby();
  EXPECT_THROW(t.Keys({112}), ProgramEnded);
  EXPECT_EQ(t.platform.exitStatus, 1);
  EXPECT_EQ(t.Table().windowState, WindowState::Minimized);
}

// Back from boss mode the turn takes the time the last login set again (1 second in robot
// mode); back from a plain minimise it keeps what it had.
TEST(BossKey, TheTurnTimeAfterwards) {
  struct Case {
    bool boss;
    int16_t robotMode;
    int16_t loginSeconds;
    int16_t expected;
  };
  for (Case c : {Case{true, 0, 5, 5}, Case{true, 0, 8, 8}, Case{true, kTrue, 1, 1},
                 Case{true, 1, 5, 1}, Case{false, 0, 5, 12}}) {
    SCOPED_TRACE(c.loginSeconds + 100 * c.robotMode + (c.boss ? 1000 : 0));
    KeysTable t;
    TableState& s = t.state();
    s.robot.RobotMode = c.robotMode;
    s.countdown.LoginTurnSeconds = c.loginSeconds;
    s.countdown.TurnSeconds = 12;
    if (c.boss)
      t.Keys({112});
    else
      t.Table().SetWindowState(WindowState::Minimized);
    t.Table().SetWindowState(WindowState::Normal);
    EXPECT_EQ(s.countdown.TurnSeconds, c.expected);
  }
}

TEST(QuitKey, EscOpensTheQuitDialogCentredOnTheWindowAndClosesIt) {
  KeysTable t;
  QuitDialog& quit = t.Quit();
  t.Keys({27});
  EXPECT_TRUE(quit.loaded);
  EXPECT_TRUE(quit.Visible);
  EXPECT_DOUBLE_EQ(quit.Left, 300 + (1024 * 15 - quit.Width) / 2);
  EXPECT_DOUBLE_EQ(quit.Top, 150 + (768 * 15 - quit.Height) / 2);
  EXPECT_FALSE(quit.topMost);
  t.Keys({27});
  EXPECT_FALSE(quit.Visible);
  EXPECT_TRUE(quit.loaded);
}

// The escape warning shows exactly while a hand is played at the table, not while watching.
TEST(QuitKey, TheEscapeWarningShowsWhileAHandIsPlayed) {
  struct Case {
    int16_t gameRunning;
    int16_t watchMode;
    bool warning;
  };
  for (Case c : {Case{kTrue, 0, true}, Case{0, 0, false}, Case{kTrue, kTrue, false}}) {
    KeysTable t;
    t.state().login.GameRunning = c.gameRunning;
    t.state().login.WatchMode = c.watchMode;
    t.Quit().Label2.Visible = !c.warning;
    t.Keys({27});
    EXPECT_EQ(t.Quit().Label2.Visible, c.warning) << c.gameRunning << c.watchMode;
  }
}

TEST(HotKey, AltThenCOpensTheChatLogOverTheTable) {
  struct Case {
    std::vector<int> keys;
    bool opens;
  };
  const Case cases[] = {
      {{kAlt, kC}, true},      {{kC, kAlt}, true},       {{kAlt, 27, 27, kC}, true},
      {{kAlt, kA, kC}, false}, {{kAlt, 112, kC}, false}, {{kAlt}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.size() * 10 + c.opens);
    KeysTable t;
    for (int code : c.keys) t->ui.Pic1.events.keyDown(code, 0);
    EXPECT_EQ(t.Talk().Visible, c.opens);
    if (!c.opens) continue;
    EXPECT_TRUE(t.Talk().topMost);
    const Control& pic1 = t->ui.Pic1;
    EXPECT_DOUBLE_EQ(t.Talk().Top, 150 + pic1.Top + pic1.Height * 0.66);
    EXPECT_DOUBLE_EQ(t.Talk().Left, 300 + pic1.Left + pic1.Width * 0.3);
    EXPECT_EQ(t.state().chat.HotKeyState[0], 0);
    EXPECT_EQ(t.state().chat.HotKeyState[1], 0);
  }
}

TEST(HotKey, AnOpenChatLogStaysOpenAndIsPlacedAgain) {
  KeysTable t;
  t.Keys({kAlt, kC});
  t.Talk().Move(10, 20);
  t.Keys({kC, kAlt});
  EXPECT_TRUE(t.Talk().Visible);
  EXPECT_DOUBLE_EQ(t.Talk().Left, 300 + t->ui.Pic1.Left + t->ui.Pic1.Width * 0.3);
}

// The main loop presses F1 itself after TimeoutLimit time-outs in a row; from then on each
// own turn times out at the countdown's first step.
TEST(BossKey, TheMainLoopPressesItAfterTooManyTimeOuts) {
  for (int16_t limit : {3, 0}) {
    SCOPED_TRACE(limit);
    KeysTable t;
    WireClient(*t);  // the main loop's ports as the program fills them
    TableState& s = t.state();
    s.countdown.TimeoutLimit = limit;
    s.countdown.TurnSeconds = 2;
    t.Hand13();
    t->TimerBong->SetEnabled(true);
    std::vector<int> bossAfter;
    for (int turn = 1; turn <= 4; ++turn) {
      t.OpenOffer();
      t.platform.Loop().RunFor(s.countdown.TurnSeconds + 1.5);
      if (s.countdown.BossMode != 0 && bossAfter.empty()) bossAfter.push_back(turn);
    }
    EXPECT_EQ(t.SentCommands().size(), 4u);  // four passes
    if (limit == 0) {
      EXPECT_TRUE(bossAfter.empty());
      EXPECT_EQ(t.Table().windowState, WindowState::Normal);
      continue;
    }
    EXPECT_EQ(bossAfter, std::vector<int>{3});
    EXPECT_EQ(t.Table().windowState, WindowState::Minimized);
    EXPECT_TRUE(t.ports.Lobby().minimized);
    // The fourth turn started at 0 and timed out at its first step.
    t.OpenOffer();
    t.platform.Loop().RunFor(1.1);
    EXPECT_EQ(s.claim.ActionPhase, 3);
    EXPECT_EQ(s.countdown.TimeoutCount, 3);
  }
}

}  // namespace
}  // namespace varlemo
