// The command bar under the table: hover pictures and tooltips, start and continue, the boards,
// the settings, minimising and the rules page.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "input/command_buttons.h"
#include "input/table_hover.h"
#include "play/hand_history.h"
#include "support/frames.h"
#include "support/sent_messages.h"
#include "windows/window_table.h"

namespace varlemo {
namespace {

using testing::WindowTable;

enum : int {
  kSend = 0,
  kChatLog = 1,
  kStart = 2,
  kMinimise = 4,
  kScore = 5,
  kHistory = 6,
  kRules = 7
};

// The messages queued for the server, as command and value(3).
std::vector<std::pair<int, int>> Queued(Client& c) {
  std::vector<std::pair<int, int>> out;
  ByteRing ring = c.link.SendRing;
  while (ring.HasFrame()) {
    const Frame f = ring.PeekFrame();
    out.push_back({f[3], f[14] << 8 | f[15]});
    ring.DropFrame();
  }
  return out;
}

// A table between hands whose start button is ready to be used.
struct BarTable : WindowTable {
  explicit BarTable(float scale = 1.0f) : WindowTable(scale) {
    state().buttons.AnNiuPressed[kStart] = 0;
  }
  Control& Button(int i) { return client->ui.AnNiu(i); }
  int Picture(int i) { return Button(i).picture.resourceId; }
  void Move(int i) { Button(i).events.mouseMove(MouseButton::None, 0, 2, 2); }
  void OverTable() { Pic1_MouseMove(*client, 500, 200); }
};

TEST(CommandBar, EachButtonShowsItsHoverPictureOnceAndItsTooltip) {
  const char* tips[] = {"发送信息，快捷键为回车键",
                        "点击打开聊天窗口",
                        "点击开始新一局游戏",
                        "游戏的基本设置",
                        "最小化窗口，快捷键为F1",
                        "可以查看当前牌局详细结果",
                        "可以查看本次游戏的所有牌局详细结果",
                        "点击这里了解游戏规则",
                        "退出游戏"};
  // Normal / hover ids: full scale 101 + entry; reduced 379 + entry but for the send button.
  const int full[9][2] = {{101, 102}, {103, 104}, {105, 106}, {109, 110}, {111, 112},
                          {113, 114}, {115, 116}, {117, 118}, {119, 120}};
  const int reduced[9][2] = {{101, 102}, {381, 382}, {383, 384}, {387, 388}, {389, 390},
                             {391, 392}, {393, 394}, {395, 396}, {397, 398}};
  for (float scale : {1.0f, testing::kReducedScale}) {
    BarTable t(scale);
    const auto& ids = scale == 1.0f ? full : reduced;
    for (int i = 0; i <= 8; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(t.Picture(i), ids[i][0]);
      t.Move(i);
      EXPECT_EQ(t.Picture(i), ids[i][1]);
      EXPECT_EQ(t.Button(i).ToolTipText, tips[i]);
      EXPECT_EQ(t.state().buttons.AnNiuHover[i], -1);
      t.Button(i).picture = {};
      t.Button(i).ToolTipText.clear();
      t.Move(i);  // no picture again while it is hovered; the tooltip every time
      EXPECT_EQ(t.Picture(i), 0);
      EXPECT_EQ(t.Button(i).ToolTipText, tips[i]);
    }
  }
}

// The chat bar's line goes out from the send button at any pace; the chat button opens and
// closes the chat log over the table.
TEST(CommandBar, TheSendAndChatButtonsServeTheChatBar) {
  BarTable t;
  t.state().pinfo[0].nickname = "小明";
  WindowTable::Click(t.Button(kSend));  // an empty line sends nothing
  for (const char* line : {"你好", "再见"}) {
    t->ui.Chat.SetText(line);
    WindowTable::Click(t.Button(kSend));
  }
  const auto sent = testing::TakeSentMessages(*t);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].info.itype, 19);
  EXPECT_EQ(sent[1].text, "小明说道: 再见");
  EXPECT_EQ(t->ui.Chat.Caption, "");

  Form& log = t->windows.chat.Talk;
  WindowTable::Click(t.Button(kChatLog));
  EXPECT_TRUE(log.Visible);
  EXPECT_TRUE(log.topMost);
  EXPECT_DOUBLE_EQ(log.Top, 905 + 300 + 11520 * 0.66);
  WindowTable::Click(t.Button(kChatLog));
  EXPECT_FALSE(log.Visible);
}

TEST(CommandBar, StartSendsOneReadyMessageAndShowsTheContinuePicture) {
  for (int16_t prepared : {0, -1}) {
    SCOPED_TRACE(prepared);
    BarTable t;
    t.state().login.NewHandReady = prepared;
    t->link.SendRing.Push(testing::ServerFrame(19, 2));  // a line still waiting to go
    t->windows.boards.Score.Load();
    t->windows.boards.Score.Visible = true;
    t->ui.Label3.Visible = t->ui.Time_Img.Visible = t->ui.Number.Visible = true;
    t.state().countdown.ReadyCountdownOn = true;
    t.Move(kStart);
    EXPECT_EQ(t.Picture(kStart), 106);  // the start picture under the pointer
    WindowTable::Click(t.Button(kStart));

    // A table not yet prepared is reset for the hand, which drops what waited to be sent.
    std::vector<std::pair<int, int>> expected = {{16, 1}};
    if (prepared) expected.insert(expected.begin(), {19, 0});
    EXPECT_EQ(Queued(*t), expected);
    EXPECT_EQ(t.state().login.NewHandReady, -1);
    EXPECT_EQ(t.state().login.FirstStart, 0);
    EXPECT_EQ(t.state().buttons.AnNiuPressed[kStart], -1);
    EXPECT_EQ(t.Picture(kStart), 107);  // continue, normal, with the pointer still on it
    EXPECT_TRUE(t->ui.OK(0).Visible);
    EXPECT_FALSE(t->ui.Label3.Visible || t->ui.Time_Img.Visible || t->ui.Number.Visible);
    EXPECT_FALSE(t.state().countdown.ReadyCountdownOn);
    EXPECT_FALSE(t->windows.boards.Score.Visible);

    // A second click in the same hand sends nothing and changes nothing.
    t->ui.OK(0).Visible = false;
    WindowTable::Click(t.Button(kStart));
    EXPECT_EQ(Queued(*t).size(), expected.size());
    EXPECT_FALSE(t->ui.OK(0).Visible);

    // The hover picture comes back only after the pointer crossed the bare table.
    t.Move(kStart);
    EXPECT_EQ(t.Picture(kStart), 107);
    t.OverTable();
    t.Move(kStart);
    EXPECT_EQ(t.Picture(kStart), 108);
    EXPECT_EQ(t.Button(kStart).ToolTipText, "点击开始新一局游戏");
  }
}

TEST(CommandBar, StartOnAClosedTableReturnsToTheLobbyWithoutSending) {
  for (bool lobbyThere : {true, false}) {
    SCOPED_TRACE(lobbyThere);
    BarTable t;
    t.Connect();
    t.state().login.TableClosed = -1;
    t.state().buttons.AnNiuPressed[kStart] = -1;  // whatever the button's own state
    if (!lobbyThere) t.platform.Lobby().CloseWindow(WindowTable::kLobby);
    const bool ended = testing::EndsProgram([&] { WindowTable::Click(t.Button(kStart)); });
    EXPECT_EQ(ended, !lobbyThere);
    EXPECT_EQ(t.LeaveFrames(), 0u);
    EXPECT_TRUE(Queued(*t).empty());
    EXPECT_EQ(t->Winsock1->State(), kTcpClosed);
    if (lobbyThere) {
      EXPECT_TRUE(t.LobbyRestoredByCommand());
    }
    EXPECT_EQ(t->ui.MainForm.windowState, WindowState::Minimized);
  }
}

TEST(CommandBar, TheScoreButtonShowsTheLastFinishedHandOverTheTable) {
  struct Case {
    int16_t juNum, inProgress;
    const char* sheet;
  };
  for (Case c : {Case{3, -1, "hand 2"}, {3, 0, "hand 3"}, {1, -1, "on the board"}}) {
    SCOPED_TRACE(c.sheet);
    BarTable t;
    ScoreBoard& score = t->windows.boards.Score;
    for (int16_t hand = 1; hand <= 3; ++hand) {
      for (long k = 0; k <= 7; ++k) score.State(k).items = {"hand " + std::to_string(hand)};
      SaveHandRecord(*t, hand);
    }
    for (long k = 0; k <= 7; ++k) score.State(k).items = {"on the board"};
    t.state().hand.juNum = c.juNum;
    t.state().hand.HandInProgress = c.inProgress;
    WindowTable::Click(t.Button(kScore));
    EXPECT_TRUE(score.Visible);
    EXPECT_TRUE(score.topMost);
    EXPECT_EQ(score.State(0).items[0], c.sheet);
    // Centred on the table picture from the window's corner: 100.7 + (1024 - 640) / 2.
    EXPECT_DOUBLE_EQ(score.Left, 293 * 15);
    EXPECT_DOUBLE_EQ(score.Top, (60 + 144) * 15);
    WindowTable::Click(t.Button(kScore));
    EXPECT_FALSE(score.Visible);
  }
}

TEST(CommandBar, TheHistoryButtonTogglesTheHistoryAndAlwaysHidesTheScoreBoard) {
  BarTable t;
  HeroBoard& hero = t->windows.boards.Hero;
  ScoreBoard& score = t->windows.boards.Score;
  for (bool heroShownAfter : {true, false, true}) {
    score.Load();
    score.Visible = true;
    WindowTable::Click(t.Button(kHistory));
    EXPECT_EQ(hero.Visible, heroShownAfter);
    EXPECT_FALSE(score.Visible);
    EXPECT_TRUE(hero.topMost);
    EXPECT_DOUBLE_EQ(hero.Left, 285 * 15);  // 100.7 + (1024 - 655) / 2, rounded
  }
}

TEST(CommandBar, MinimiseTakesTheTableAndItsWindowsDownButNotTheLobby) {
  BarTable t;
  t.state().countdown.TurnSeconds = 6;
  for (Form* window :
       {static_cast<Form*>(&t->windows.boards.Hero), static_cast<Form*>(&t->windows.boards.Score),
        static_cast<Form*>(&t->windows.chat.Talk), static_cast<Form*>(&t->windows.VosSet)}) {
    window->Load();
    window->Visible = true;
  }
  WindowTable::Click(t.Button(kMinimise));
  EXPECT_EQ(t->ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_FALSE(t->windows.boards.Hero.Visible || t->windows.boards.Score.Visible ||
               t->windows.chat.Talk.Visible || t->windows.VosSet.Visible);
  EXPECT_TRUE(t.lobby->received.empty());
  EXPECT_EQ(t.state().countdown.TurnSeconds, 6);
}

TEST(CommandBar, TheRulesButtonOpensTheRulesPageOfTheConfiguredHost) {
  struct Case {
    const char* file;
    const char* opened;  // nothing when empty
  };
  for (Case c :
       {Case{"[Web]\nHost=www.example.org\n", "http://www.example.org/gameinfo/kestoq/index.php"},
        {"[web]\nhost = games.example.net:8080\n",
         "http://games.example.net:8080/gameinfo/kestoq/index.php"},
        {"[Web]\nHost=\n", ""},
        {"", ""},
        {"[Web]\nHost=evil.example/x?\n", ""},
        {"[Web]\nHost=-n example.org\n", ""}}) {
    SCOPED_TRACE(c.file);
    BarTable t;
    if (*c.file) std::ofstream(t.scratch.path + "/varlemo.ini") << c.file;
    const size_t logged = t.platform.logLines.size();
    WindowTable::Click(t.Button(kRules));
    if (*c.opened) {
      EXPECT_EQ(t.platform.shellOpened, std::vector<std::string>{c.opened});
    } else {
      EXPECT_TRUE(t.platform.shellOpened.empty());
      EXPECT_EQ(t.platform.logLines.size(), logged + 1);
    }
  }
}

}  // namespace
}  // namespace varlemo
