/*
 * Tests for leaving a table and for the full session reset. SendLeaveTable is expected to queue
 * one leave frame, wait before returning, stop the timers and drop the three remote seats' video
 * and names. ResetSession is expected to close the socket, clear the table, boards and both rings,
 * minimize the main window and delete the hand history file. The last test drives a forced leave
 * and a rejoin through the lobby window procedure. Every test builds a LeaveFixture, whose peer
 * hook records the loop time at which each chunk arrives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "link/leave_table.h"
#include "link/link_fixture.h"
#include "link/lobby_window.h"
#include "link/packet_codec.h"
#include "posix/temp_folder.h"

namespace varlemo {
namespace {

using testing::LinkFixture;

// A connected client at a table with three other players, its program folder a scratch one.
struct LeaveFixture : LinkFixture {
  // The constructor body runs after the scratch member is built, so scratch.path is valid here.
  // The session bytes are made nonzero so the leave test can show that they stay out of the frame.
  LeaveFixture() {
    t.platform.programFolder = scratch.path;
    client().state.custom[0].seat = 4;
    client().link.SessionBytes[0] = 0x12;
    client().link.SessionBytes[1] = 0x34;
    for (long i = 0; i <= 3; ++i) client().state.custom[i].userName = "player" + std::to_string(i);
    client().TimerKeepAlive->SetEnabled(true);
    // When each frame reached the server.
    peer().onChunk = [this](const std::vector<uint8_t>&) { sentAt.push_back(loop().Now()); };
  }
  // The file goes in the program folder set above, which is the file ResetSession is expected to
  // delete.
  void WriteHistory() { std::ofstream(scratch.path + "/info.qz") << "[1]\nscore=3\n"; }
  bool HistoryExists() const { return std::filesystem::exists(scratch.path + "/info.qz"); }

  posix::TempFolder scratch;
  // Loop times in arrival order; comparing them with a start time shows whether a frame left
  // before or after a wait.
  std::vector<double> sentAt;
};

TEST(SendLeaveTable, TheLeaveFrameGoesOutAndTheWaitIsLongerAfterAReconnect) {
  // Reconnected takes the program's false (0) and true (-1) values; the expected wait doubles from
  // 0.4 s to 0.8 s, within 2 ms.
  for (int16_t reconnected : {0, -1}) {
    SCOPED_TRACE(reconnected);
    LeaveFixture f;
    Client& c = f.client();
    c.state.login.Reconnected = reconnected;
    const double start = f.loop().Now();
    SendLeaveTable(c);

    ASSERT_EQ(f.peer().SentChunks().size(), 1u);
    // One zeroed packet with only byte 3, the command byte the last test reads, set to 16, and
    // byte 6 set to the seat bit 4. The fixture's 0x12 and 0x34 must not appear.
    std::vector<uint8_t> expected(PacketSize, 0);
    expected[3] = 16;
    expected[6] = 4;  // the own seat bit; no session bytes
    EXPECT_EQ(f.peer().SentChunks()[0], expected);
    // The frame reached the peer at the start time, so the send comes before the wait moves the
    // loop clock on.
    EXPECT_DOUBLE_EQ(f.sentAt[0], start);
    EXPECT_NEAR(f.loop().Now() - start, reconnected ? 0.8 : 0.4, 0.002);
    EXPECT_FALSE(c.TimerBong->Enabled());
    EXPECT_FALSE(c.TimerKeepAlive->Enabled());
    EXPECT_FALSE(c.link.LinkCheckOn);
    EXPECT_EQ(c.Winsock1->State(), kTcpConnected);  // the reset closes it, not the leave
  }
}

TEST(SendLeaveTable, DropsTheRemoteSeatsVideoAndNamesAlsoWhenNotConnected) {
  for (bool connected : {true, false}) {
    SCOPED_TRACE(connected);
    LeaveFixture f;
    Client& c = f.client();
    // Closing first gives the not-connected case: no chunk goes out, yet every cleanup below must
    // still happen.
    if (!connected) c.Winsock1->Close();
    RemoteVideo& video = c.windows.video;
    for (long i = 1; i <= 3; ++i) {
      video.FrameCounter[i] = 40;
      video.VideoBlocked[i] = -1;
      video.VideoStarted[i] = -1;
      video.RemoteWindow(i).Load();
      video.RemoteWindow(i).Visible = true;
      for (Control* shown :
           {&c.ui.PicLocal(i), &c.ui.ImgShow(i), &c.ui.ImgKuang(i), &c.ui.vshow1(i)})
        shown->Visible = true;
    }
    video.LastFrame2 = {1, 2, 3};
    // Loading the remote windows made calls of its own; clearing them leaves only the three
    // CloseChannel calls made by the leave.
    f.t.platform.video.calls.clear();  // the windows' loading set up their views
    c.state.countdown.TurnCountdownOn = c.state.countdown.ReadyCountdownOn = true;
    c.state.claim.BubbleShown = -1;
    c.link.SendPending = c.link.DataArrived = c.state.hand.BlinkOn = true;
    c.link.ConnectPending = !connected;  // connected, the login has gone out

    SendLeaveTable(c);

    EXPECT_EQ(f.peer().SentChunks().size(), connected ? 1u : 0u);
    EXPECT_EQ(f.t.platform.video.calls,
              (std::vector<std::string>{"CloseChannel 1", "CloseChannel 2", "CloseChannel 3"}));
    for (long i = 1; i <= 3; ++i) {
      EXPECT_EQ(video.FrameCounter[i], 0);
      EXPECT_EQ(video.VideoBlocked[i], 0);
      EXPECT_EQ(video.VideoStarted[i], 0);
      EXPECT_FALSE(video.RemoteWindow(i).loaded);
      EXPECT_FALSE(video.RemoteWindow(i).Visible);
      EXPECT_FALSE(c.ui.PicLocal(i).Visible || c.ui.ImgShow(i).Visible ||
                   c.ui.ImgKuang(i).Visible || c.ui.vshow1(i).Visible);
      EXPECT_EQ(c.state.custom[i].userName, "");
    }
    // Only seats 1 to 3 lose their names; the own seat 0 keeps "player0".
    EXPECT_EQ(c.state.custom[0].userName, "player0");
    EXPECT_TRUE(video.LastFrame2.empty());
    EXPECT_FALSE(c.state.countdown.TurnCountdownOn || c.state.countdown.ReadyCountdownOn);
    EXPECT_FALSE(c.link.SendPending || c.link.DataArrived || c.link.ConnectPending ||
                 c.state.hand.BlinkOn);
    EXPECT_EQ(c.state.claim.BubbleShown, 0);
  }
}

TEST(ResetSession, TakesTheClientBackToAFreshStart) {
  LeaveFixture f;
  Client& c = f.client();
  TableState& s = c.state;
  TableControls& ui = c.ui;
  f.WriteHistory();
  std::ofstream(f.scratch.path + "/chat.ini") << "[Phrase1]\n";
  for (long i = 0; i <= 3; ++i) {
    ui.Tou(i).picture.resourceId = 601;
    ui.Nid(i).Caption = ui.Cash(i).Caption = ui.Level(i).Caption = "x";
    ui.OK(i).Visible = true;
    s.custom[i].seat = static_cast<uint8_t>(1 << i);
    PlayerInfo& p = s.pinfo[i];
    // Every field is filled, so the comparison with the default-built `kept` below proves that
    // each field other than account, tag, voice fields, showHand and id goes back to its default.
    p = {{"昵称", "a.gif", 1, "城", 1,  2,      3,     4,    "级", 5,   6,
          7,      8,       9, 10,   11, "acct", "tag", "27", "20", 4711},
         3,
         1};
    c.windows.boards.Score.Tou(i).picture.resourceId = 601;
    c.windows.boards.Score.ID(i).Caption = "name";
    c.windows.boards.Hero.ID(i).Caption = "name";
    c.windows.boards.Hero.Grade(i).items = {"10"};
    c.windows.boards.Hero.sumScore(i).Caption = "10";
  }
  for (long i = 0; i <= 7; ++i) c.windows.boards.Score.State(i).items = {"line"};
  c.windows.boards.Hero.Num.items = {"1"};
  c.windows.boards.Score.Visible = c.windows.boards.Hero.Visible = true;
  ui.Speak(1).Visible = ui.tsSpeak(2).Visible = ui.Words.Visible = ui.QZ_Image.Visible = true;
  ui.Label3.Caption = "桌子已关闭";
  ui.imgCircle.picture.resourceId = 701;
  ui.Sysmsg(0).items = {"a"};
  ui.Sysmsg(1).items = {"b"};
  c.windows.chat.Talk.Text1.items = {"chat"};
  s.login.GameRunning = s.login.LoginPending = s.login.NewHandReady = -1;
  s.seating.PlayerCount = 3;
  s.countdown.TimeoutCount = 2;
  s.login.FirstStart = 0;
  s.hand.juNum = 5;
  s.login.Reconnected = -1;
  // An unread chat frame in the receive ring, with the send ring's write position moved to 272,
  // lets the checks below show both rings emptied and rewound to 0.
  testing::Arrive(c.link.RecvRing, testing::ServerFrame(CmdChat, 1));
  c.link.SendRing.write = 272;
  c.link.LinkCheckOn = true;
  // Starting from Normal makes the move to Minimized observable.
  c.ui.MainForm.windowState = WindowState::Normal;

  ResetSession(c);

  EXPECT_EQ(c.Winsock1->State(), kTcpClosed);
  EXPECT_FALSE(c.TimerBong->Enabled() || c.TimerKeepAlive->Enabled() || c.link.LinkCheckOn);
  EXPECT_EQ(s.login.GameRunning, 0);
  EXPECT_EQ(s.login.LoginPending, 0);
  EXPECT_EQ(s.buttons.AnNiuPressed[2], -1);
  EXPECT_TRUE(ui.Sysmsg(0).items.empty() && ui.Sysmsg(1).items.empty());
  for (long i = 0; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ui.Tou(i).picture.Empty());
    EXPECT_EQ(ui.Nid(i).Caption + ui.Cash(i).Caption + ui.Level(i).Caption, "");
    EXPECT_FALSE(ui.OK(i).Visible);
    EXPECT_EQ(s.custom[i].userName, "");
    EXPECT_EQ(s.custom[i].seat, 0);
    // What the next stay needs of a player stays: account, tag, voice set, id.
    PlayerInfo kept;
    kept.userName = "acct";
    kept.nameTag = "tag";
    kept.voiceLang = "27";
    kept.voiceNo = "20";
    kept.voiceSex = 3;
    kept.showHand = 1;
    kept.playerId = 4711;
    EXPECT_EQ(s.pinfo[i], kept);
    EXPECT_TRUE(c.windows.boards.Score.Tou(i).picture.Empty());
    EXPECT_EQ(c.windows.boards.Score.ID(i).Caption + c.windows.boards.Hero.ID(i).Caption, "");
    EXPECT_TRUE(c.windows.boards.Hero.Grade(i).items.empty());
    EXPECT_EQ(c.windows.boards.Hero.sumScore(i).Caption, "");
  }
  for (long i = 0; i <= 7; ++i) EXPECT_TRUE(c.windows.boards.Score.State(i).items.empty());
  EXPECT_TRUE(c.windows.boards.Hero.Num.items.empty());
  EXPECT_FALSE(c.windows.boards.Score.Visible || c.windows.boards.Hero.Visible);
  EXPECT_FALSE(ui.Speak(1).Visible || ui.tsSpeak(2).Visible || ui.Words.Visible ||
               ui.QZ_Image.Visible);
  EXPECT_EQ(ui.Label3.Caption, "");
  EXPECT_TRUE(ui.imgCircle.picture.Empty());
  EXPECT_TRUE(c.windows.chat.Talk.Text1.items.empty());
  EXPECT_EQ(c.link.RecvRing.Waiting() + c.link.SendRing.Waiting(), 0);
  EXPECT_EQ(c.link.RecvRing.write + c.link.SendRing.write, 0);
  EXPECT_EQ(s.seating.PlayerCount, 0);
  EXPECT_EQ(s.countdown.TimeoutCount, 0);
  EXPECT_EQ(s.login.FirstStart, -1);
  EXPECT_EQ(s.login.NewHandReady, 0);
  EXPECT_EQ(s.hand.juNum, 0);
  EXPECT_EQ(s.login.Reconnected, -1);  // every later leave of this run waits longer
  EXPECT_EQ(ui.MainForm.windowState, WindowState::Minimized);
  // The reset makes exactly one port call.
  EXPECT_EQ(f.t.ports.calls, std::vector<std::string>{"CloseSpeakBoxes"});
  EXPECT_FALSE(f.HistoryExists());
  // Only info.qz is removed; the other file in the same folder survives.
  EXPECT_TRUE(std::filesystem::exists(f.scratch.path + "/chat.ini"));

  // Without a hand history there is nothing to delete, and that is no error.
  ResetSession(c);
  // A missing history file must add no log line.
  EXPECT_TRUE(f.t.platform.logLines.empty());
}

// A socket that goes on saying it is connected after it was closed.
class StuckSocket : public TcpClient {
 public:
  // Reports connected even after Close, so any wait for the socket to close can only end by
  // running out of time.
  int State() const override { return kTcpConnected; }
  void Connect(const std::string&, int) override {}
  void Close() override { ++closes; }
  void SendData(const std::vector<uint8_t>&) override {}
  std::vector<uint8_t> GetData() override { return {}; }
  std::vector<uint8_t> GetData(size_t) override { return {}; }
  size_t BytesAvailable() const override { return 0; }
  int closes = 0;
};

TEST(ResetSession, ASocketThatStaysConnectedIsWaitedForAFewSecondsOnly) {
  LeaveFixture f;
  Client& c = f.client();
  auto stuck = std::make_unique<StuckSocket>();
  StuckSocket& socket = *stuck;
  c.Winsock1 = std::move(stuck);
  int pumpedEvents = 0;
  // A 100 ms ticker counts loop events; at least 29 ticks over about three seconds shows the wait
  // keeps pumping events rather than blocking.
  auto ticker = f.loop().CreateTimer();
  ticker->SetInterval(100);
  ticker->onTimer = [&] { ++pumpedEvents; };
  ticker->SetEnabled(true);
  const double start = f.loop().Now();

  ResetSession(c);

  EXPECT_EQ(socket.closes, 1);
  const double waited = f.loop().Now() - start;
  // The give-up time falls between 3.0 and 3.2 seconds of loop time.
  EXPECT_GE(waited, 3.0);
  EXPECT_LT(waited, 3.2);
  EXPECT_GE(pumpedEvents, 29);                                   // events ran during the wait
  EXPECT_EQ(c.ui.MainForm.windowState, WindowState::Minimized);  // and the reset went on
  // Giving up on the socket writes exactly one log line, and the reset still goes on.
  ASSERT_EQ(f.t.platform.logLines.size(), 1u);
}

TEST(Leaving, FramesQueuedBeforeTheLeaveAreNotSentAfterTheNextJoin) {
  LeaveFixture f;
  Client& c = f.client();
  c.config.GameServer = {"192.0.2.20", 5000};
  // Setting the login packet's command byte gives the rejoin a login frame to send.
  c.link.LoginPacket[3] = CmdLogin;
  MsgInfo chat;
  chat.itype = CmdChat;
  c.link.ChatText = "晚上好";
  SendGameMessage(c, chat);
  // The chat message is exactly one packet waiting in the send ring.
  ASSERT_EQ(c.link.SendRing.Waiting(), PacketSize);
  c.TimerBong->SetEnabled(false);  // the frame is still waiting when the lobby forces the leave

  // LM_IDLE forces the leave while the chat frame is still queued, and LM_JOIN starts the next
  // stay; two seconds of loop time then let every send go out.
  LobbyWindowProc(c, {LM_IDLE, 0, 0});
  LobbyWindowProc(c, {LM_JOIN, 0, 0});
  f.loop().RunFor(2);

  std::vector<int> commands;
  for (const auto& chunk : f.peer().SentChunks()) commands.push_back(chunk[3]);
  // The chat frame never goes out: the send ring was emptied between the leave and the join, so
  // only these two commands reach the peer.
  EXPECT_EQ(commands, (std::vector<int>{CmdGameStatus, CmdLogin}));
}

}  // namespace
}  // namespace varlemo
