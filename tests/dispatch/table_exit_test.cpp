#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hand_table.h"
#include "platform/gbk.h"

namespace varlemo {
namespace {

using testing::HandTable;
using testing::LeaveFrame;

std::vector<uint8_t> Bytes(const std::string& utf8) {
  const std::string gbk = Utf8ToGbk(utf8);
  return {gbk.begin(), gbk.end()};
}

// A seated table during a hand, own seat index 0 (seat bits by relative position 1, 8, 4,
// 2), the clock at 9:05:03, a countdown to the next hand running.
struct ExitTable : HandTable {
  ExitTable() {
    platform.Loop().SetTimeOfDay(9 * 3600 + 5 * 60 + 3);
    TableState& s = state();
    s.login.GameRunning = -1;
    s.login.NewHandReady = -1;
    s.countdown.ReadyCountdownOn = true;
    s.hand.juNum = 6;
    client->link.LinkCheckOn = true;
    for (long v = 0; v <= 3; ++v) {
      LoadResPicture(*store, client->ui.Tou(v), 191);
      client->ui.Nid(v).Caption = kNicknames[static_cast<size_t>(v)];
      client->ui.Cash(v).Caption = "1500";
      client->ui.OK(v).Visible = true;
      s.pinfo[v].coins = 1500;
      s.pinfo[v].userName = kAccounts[static_cast<size_t>(v)];
      s.pinfo[v].voiceNo = "20";
    }
  }
  bool Status16(uint8_t staying, int16_t kind) {
    return Dispatch(CmdGameStatus, staying, {0, 0, 0, kind});
  }
  const OtherExitDialog& Notice() { return client->windows.frmOtherExit; }
  bool SlotEmpty(long v) {
    const PlayerInfo& p = state().pinfo[v];
    return Seat(v).userName.empty() && p.nickname.empty() && p.coins == 0 &&
           client->ui.Nid(v).Caption.empty() && client->ui.Cash(v).Caption.empty() &&
           client->ui.Tou(v).picture.resourceId == 0 && !client->ui.OK(v).Visible &&
           p.userName == kAccounts[static_cast<size_t>(v)] && p.voiceNo == "20" && Bit(v) != 0;
  }
};

TEST(GameStatus, KindZeroAndNobodyGoneChangeNothing) {
  for (int16_t watching : {0, -1}) {
    ExitTable t;
    t.state().login.WatchMode = watching;
    const TableState before = t.state();
    EXPECT_FALSE(t.Status16(7, 0));
    EXPECT_FALSE(t.Status16(15, 1));
    EXPECT_EQ(t.state().login.GameRunning, before.login.GameRunning);
    EXPECT_EQ(t.state().countdown.ReadyCountdownOn, before.countdown.ReadyCountdownOn);
    EXPECT_EQ(t.state().custom[2], before.custom[2]);
    EXPECT_TRUE(t.Wire().empty());
    EXPECT_FALSE(t.Notice().loaded);
  }
}

// The own seat as the highest seat gone ends the program at once: nothing shown, no leave
// frame, the connection closed.
TEST(GameStatus, TheOwnSeatAsTheHighestGoneEndsAtOnce) {
  ExitTable t;
  EXPECT_TRUE(t.Status16(14, 1));
  EXPECT_TRUE(t.Wire().empty());
  EXPECT_FALSE(t.Notice().loaded);
  EXPECT_TRUE(t.MessageBoxes().empty());
  EXPECT_EQ(t->Winsock1->State(), kTcpClosed);
  EXPECT_EQ(t.state().login.GameRunning, 0);
}

// Players left: every other place is emptied, the leavers are named in the status lines and
// in the notice (in seat-bit order, each followed by ","), the history board shows, and after
// two seconds the notice comes and the client leaves the table with its leave frame. The own
// seat gone with a higher one takes this road too, and names the own player.
TEST(GameStatus, PlayersLeftEndTheGameWithANotice) {
  struct Case {
    uint8_t staying;
    std::string list;
    int16_t playersLeft;
  };
  for (const Case& c :
       {Case{15 - 8, "鲍勃,", 2}, Case{15 - 4, "卡罗尔,", 2}, Case{15 - 2, "戴夫,", 2},
        Case{15 - 2 - 8, "戴夫,鲍勃,", 1}, Case{15 - 1 - 8, "爱丽丝,鲍勃,", 1}}) {
    SCOPED_TRACE(c.list);
    ExitTable t;
    const double start = t.Now();
    ASSERT_FALSE(t.Status16(c.staying, 1));
    EXPECT_GE(t.Now() - start, 2.0);
    for (long v = 1; v <= 3; ++v) EXPECT_TRUE(t.SlotEmpty(v)) << v;
    EXPECT_EQ(t.state().seating.PlayerCount, c.playersLeft);
    EXPECT_EQ(t.Status(0), std::vector<std::string>{c.list + "退出了游戏！ 9:5:3"});
    EXPECT_EQ(t.Status(1), std::vector<std::string>{c.list + "请退出重新开始游戏."});
    EXPECT_TRUE(t->windows.boards.Hero.Visible);
    EXPECT_EQ(t.Notice().Label1.Caption, "玩家" + c.list + "退出了游戏！游戏结束！");
    EXPECT_TRUE(t.Notice().Visible && t.Notice().topMost);
    EXPECT_EQ(t.Wire(), std::vector<std::vector<uint8_t>>{LeaveFrame(1)});
    const TableState& s = t.state();
    EXPECT_EQ(s.login.GameRunning, 0);
    EXPECT_EQ(s.login.NewHandReady, 0);
    EXPECT_FALSE(s.countdown.ReadyCountdownOn);
    EXPECT_EQ(s.hand.juNum, 0);
  }
}

// The notice stands in the middle of the table window, the history board over the middle of
// the table picture.
TEST(GameStatus, TheNoticeAndTheHistoryBoardAreCentred) {
  ExitTable t;
  t->ui.MainForm.Move(1500, 900, 15600, 12000);
  Form& hero = t->windows.boards.Hero;
  hero.Width = 6000;
  hero.Height = 4500;
  ASSERT_FALSE(t.Status16(15 - 4, 1));
  EXPECT_DOUBLE_EQ(t.Notice().Left, 1500 + (15600 - 4785) / 2.0);
  EXPECT_DOUBLE_EQ(t.Notice().Top, 900 + (12000 - 2700) / 2.0);
  EXPECT_DOUBLE_EQ(hero.Left, 1500 + (t->ui.Pic1.Width - 6000) / 2);
  EXPECT_DOUBLE_EQ(hero.Top, 900 + (t->ui.Pic1.Height - 4500) / 2);
}

// Watching ends after the notice when players leave or run out of coins.
TEST(GameStatus, WatchingEndsAfterTheNotice) {
  for (int16_t kind : {1, 3}) {
    ExitTable t;
    t.state().login.WatchMode = -1;
    EXPECT_TRUE(t.Status16(15 - 4, kind)) << kind;
    EXPECT_TRUE(t.Notice().Visible);
    EXPECT_EQ(t.MessageBoxes(), std::vector<std::string>{"有用户退出，旁观结束！"});
  }
}

// The dealer plate shows the dealer's wind; the first seat holding the dealer's bit is marked
// dealer and no mark is taken away.
TEST(GameStatus, TheDealerIsAnnounced) {
  ExitTable t;
  t.Seat(1).dealer = -1;
  ASSERT_FALSE(t.Status16(4, 2));
  EXPECT_EQ(t->ui.Zhuang.Caption, "南");
  EXPECT_EQ(t.Seat(2).dealer, -1);
  EXPECT_EQ(t.Seat(1).dealer, -1);
  EXPECT_EQ(t.Seat(3).dealer, 0);
  ASSERT_FALSE(t.Status16(8 | 16, 2));
  EXPECT_EQ(t->ui.Zhuang.Caption, "东");
  EXPECT_EQ(t.state().login.GameRunning, -1);
}

// Players without enough coins: the others among them are named and their places emptied,
// the own player is named by his account; the connection closes first, so no leave frame
// goes out. The result board shows unless the table window is minimised.
TEST(GameStatus, PlayersWithoutCoinsMustLeave) {
  struct Case {
    uint8_t staying;
    bool minimised;
    std::string status, notice;
    std::vector<long> emptied;
  };
  for (const Case& c : {Case{15 - 1,
                             false,
                             "玩家，alice金币不够，退出游戏！",
                             "您的金币不够，退出游戏！游戏结束！",
                             {}},
                        Case{15 - 2 - 4,
                             false,
                             "玩家戴夫，卡罗尔金币不够，退出游戏！",
                             "玩家戴夫，卡罗尔的金币不够，退出游戏！游戏结束！",
                             {3, 2}},
                        Case{15 - 1 - 8,
                             true,
                             "玩家鲍勃，alice金币不够，退出游戏！",
                             "玩家鲍勃以及您的金币不够，退出游戏！游戏结束！",
                             {1}}}) {
    SCOPED_TRACE(c.status);
    ExitTable t;
    t->ui.MainForm.windowState = c.minimised ? WindowState::Minimized : WindowState::Normal;
    const double start = t.Now();
    ASSERT_FALSE(t.Status16(c.staying, 200));
    EXPECT_GE(t.Now() - start, 2.0);
    EXPECT_EQ(t.Status(0), std::vector<std::string>{c.status});
    EXPECT_EQ(t.Notice().Label1.Caption, c.notice);
    EXPECT_TRUE(t.Notice().Visible);
    for (long v = 1; v <= 3; ++v) {
      const bool emptied = std::count(c.emptied.begin(), c.emptied.end(), v) > 0;
      EXPECT_EQ(t.SlotEmpty(v), emptied) << v;
    }
    EXPECT_EQ(t.state().seating.PlayerCount, 3 - static_cast<int16_t>(c.emptied.size()));
    EXPECT_EQ(t->windows.boards.Score.Visible, !c.minimised);
    EXPECT_TRUE(t.Wire().empty());
    EXPECT_EQ(t->Winsock1->State(), kTcpClosed);
    EXPECT_FALSE(t->link.LinkCheckOn);
    EXPECT_EQ(t.state().hand.juNum, 0);
    EXPECT_EQ(t.state().login.GameRunning, 0);
    EXPECT_EQ(t.state().login.NewHandReady, c.emptied.empty() ? -1 : 0);
  }
}

// One player left: his place and video go, the status line names him with the time, the
// game goes on. The name is read up to 16 bytes; the leaver's relay channel is dropped
// wherever it is.
TEST(PlayerLeft, ThePlaceAndVideoOfTheLeaverGo) {
  ExitTable t;
  t.Seat(2).userName = "abcdefghijklmnop";
  TableControls& ui = t->ui;
  RemoteVideo& video = t->windows.video;
  for (Control* c : {&ui.vshow1(2), &ui.PicLocal(2), &ui.ImgKuang(2), &ui.ImgShow(2)})
    c->Visible = true;
  video.VideoStarted[2] = video.VideoBlocked[2] = 1;
  video.FrameCounter[2] = 9;
  video.frm_Remote2.Load();
  video.frm_Remote2.Visible = true;
  t.platform.video.SetChannel(1, kVideoChannelFullRate, "abcdefghijklmnop");
  t.platform.video.SetChannel(2, kVideoChannelFullRate, "bob");
  ASSERT_FALSE(t.Dispatch(CmdPlayerLeft, 0, {}, {{16, Bytes("abcdefghijklmnopxyz")}}));

  EXPECT_TRUE(t.SlotEmpty(2));
  EXPECT_FALSE(t.SlotEmpty(1) || t.SlotEmpty(3));
  EXPECT_EQ(t.Status(0), std::vector<std::string>{"卡罗尔退出了游戏 9:5:3"});
  EXPECT_EQ(t.state().seating.PlayerCount, 2);
  EXPECT_EQ(t.state().login.NewHandReady, 0);
  EXPECT_FALSE(t.state().countdown.ReadyCountdownOn);
  EXPECT_EQ(t.state().login.GameRunning, -1);
  for (Control* c : {&ui.vshow1(2), &ui.PicLocal(2), &ui.ImgKuang(2), &ui.ImgShow(2)})
    EXPECT_FALSE(c->Visible) << c->Name();
  EXPECT_EQ(video.VideoStarted[2] + video.VideoBlocked[2] + video.FrameCounter[2], 0);
  EXPECT_FALSE(video.frm_Remote2.Visible);
  EXPECT_TRUE(video.frm_Remote2.loaded);
  EXPECT_EQ(t.platform.video.ChannelState(1), kVideoChannelFree);
  EXPECT_EQ(t.platform.video.ChannelState(2), kVideoChannelFullRate);
  EXPECT_TRUE(t.Wire().empty());
}

// An empty name touches no place and no channel, not even an empty one; the own name ends
// the program before anything changes.
TEST(PlayerLeft, AnEmptyNameTouchesNothingAndTheOwnNameEnds) {
  ExitTable t;
  t.Seat(3).userName.clear();
  t.platform.video.SetChannel(3, kVideoChannelFullRate, "");
  ASSERT_FALSE(t.Dispatch(CmdPlayerLeft, 0));
  EXPECT_EQ(t.state().pinfo[3].nickname, "戴夫");
  EXPECT_EQ(t.state().seating.PlayerCount, 3);
  EXPECT_EQ(t.platform.video.ChannelState(3), kVideoChannelFullRate);
  EXPECT_FALSE(t.state().countdown.ReadyCountdownOn);

  ExitTable own;
  EXPECT_TRUE(own.Dispatch(CmdPlayerLeft, 0, {}, {{16, Bytes("alice")}}));
  EXPECT_TRUE(own.state().countdown.ReadyCountdownOn);
  EXPECT_EQ(own.state().pinfo[1].nickname, "鲍勃");

  ExitTable nameless;
  nameless.Seat(0).userName.clear();
  EXPECT_TRUE(nameless.Dispatch(CmdPlayerLeft, 0));
}

// While watching, any leaver ends the program after his place is cleared.
TEST(PlayerLeft, WatchingEndsAfterTheLeaverIsCleared) {
  ExitTable t;
  t.state().login.WatchMode = -1;
  EXPECT_TRUE(t.Dispatch(CmdPlayerLeft, 0, {}, {{16, Bytes("dave")}}));
  EXPECT_TRUE(t.SlotEmpty(3));
  EXPECT_EQ(t.MessageBoxes(), std::vector<std::string>{"有用户退出，旁观结束！"});
}

// A server notice ends the game: after two seconds the avatars go (the own one too), the
// notice shows the text and the client leaves with its leave frame. The text is GBK up to
// its first zero byte; characters start before byte 216, a pair starting at 215 takes 216.
TEST(ServerNotice, ShowsTheTextAndLeaves) {
  const std::vector<uint8_t> zhong = Bytes("中");
  std::vector<uint8_t> full(201, 'a');
  full[200] = 'Z';  // byte 216, after 200 characters: not read
  std::vector<uint8_t> pairAtEnd(201, 'b');
  pairAtEnd[199] = zhong.at(0);  // bytes 215 and 216
  pairAtEnd[200] = zhong.at(1);
  // A lead byte before a byte that ends no pair, and before a zero byte.
  const std::vector<uint8_t> badPair = {'x', 0x81, 0x20, 'y', 0xB0, 0};
  struct Case {
    std::vector<uint8_t> bytes;
    std::string text;
  };
  for (const Case& c : {Case{{}, ""}, Case{full, std::string(200, 'a')},
                        Case{pairAtEnd, std::string(199, 'b') + "中"},
                        Case{Bytes("Server 将于 5 分钟后维护"), "Server 将于 5 分钟后维护"},
                        Case{badPair, "x?y?"}}) {
    SCOPED_TRACE(c.text);
    ExitTable t;
    const double start = t.Now();
    ASSERT_FALSE(t.Dispatch(CmdServerNotice, 0, {}, {{16, c.bytes}}));
    EXPECT_GE(t.Now() - start, 2.0);
    EXPECT_EQ(t.Notice().Label1.Caption, c.text);
    EXPECT_TRUE(t.Notice().Visible);
    for (long v = 0; v <= 3; ++v) EXPECT_TRUE(t->ui.Tou(v).picture.Empty()) << v;
    EXPECT_EQ(t->ui.Nid(1).Caption, "鲍勃");
    EXPECT_EQ(t.Wire(), std::vector<std::vector<uint8_t>>{LeaveFrame(1)});
    EXPECT_FALSE(t->link.LinkCheckOn);
    EXPECT_FALSE(t.state().countdown.ReadyCountdownOn);
    EXPECT_EQ(t.state().login.GameRunning, 0);
  }
}

// The reconnect is taken back: the status lines say so and the client is logged in again.
// Refused: the player is told, the lobby comes back and the program ends.
TEST(ReconnectResult, AcceptedLogsInAgainRefusedEnds) {
  ExitTable t;
  t.state().login.LoginOK = 0;
  t->ui.Sysmsg(0).items = {"first"};
  t->ui.Sysmsg(1).items = {"second"};
  ASSERT_FALSE(t.Dispatch(CmdReconnectResult, 1, {0, 0, 0, 1}));
  EXPECT_EQ(t.Status(0), std::vector<std::string>{"正在重连服务器，请等待...！"});
  EXPECT_TRUE(t.Status(1).empty());
  EXPECT_EQ(t.state().login.LoginOK, -1);
  EXPECT_EQ(t.state().login.Reconnected, -1);

  for (int16_t answer : {2, 0}) {
    ExitTable refused;
    EXPECT_TRUE(refused.Dispatch(CmdReconnectResult, 1, {0, 0, 0, answer}));
    EXPECT_EQ(refused.MessageBoxes(),
              std::vector<std::string>{"重连服务器失败，退出后请重新入座！"});
    EXPECT_EQ(refused.LobbyRestores(), 1);
    EXPECT_EQ(refused.state().login.Reconnected, 0);
  }
}

}  // namespace
}  // namespace varlemo
