#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "link/between_frames.h"
#include "link/lobby_window.h"
#include "link/packet_codec.h"
#include "posix/temp_folder.h"
#include "support/frames.h"

namespace varlemo {
namespace {

using testing::ServerFrame;

const std::string kLobby = "Varlemo游戏大厅";

// A logged-in player at a laid-out table of four (own seat bit 1), its game link up on a
// scripted socket with the main loop running, the lobby window open and the program folder a
// scratch one. Frames from the server arrive on the socket and go through the main loop, the
// wired dispatcher and the real handlers.
struct SeamTable : testing::LaidOutTable {
  SeamTable() {
    Client& c = client();
    platform.programFolder = scratch.path;
    c.config.GameServer = {"192.0.2.20", 5000};
    c.link.LoginPacket[3] = CmdLogin;
    c.state.login.LobbyCaption = kLobby;
    platform.Lobby().AddWindow(kLobby);
    for (long pos = 0; pos <= 3; ++pos) {
      c.state.custom[pos].seat = static_cast<uint8_t>(1 << ((4 - pos) & 3));
      c.state.custom[pos].userName = "player" + std::to_string(pos);
    }
    c.state.login.LoginOK = -1;
    c.state.seating.PlayerCount = 3;
    c.link.GameLinkReady = -1;
    peer().connectDelay = 0;
    c.Winsock1->Connect("192.0.2.20", 5000);
    loop().RunFor(0);
    c.TimerBong->SetEnabled(true);
    c.link.LinkCheckOn = true;  // as after the login
  }
  Client& client() { return *TestClient::client; }
  headless::VirtualLoop& loop() { return platform.Loop(); }
  headless::SocketPeer& peer() { return platform.Peer(); }

  // A hand start with the own seat dealing arrives from the server after `delay` seconds.
  void HandStart(double delay = 0) {
    const Frame f = ServerFrame(CmdHandStart, 1, {3, 4, 2, 5});
    peer().Deliver({f.begin(), f.end()}, delay);
  }
  // The command numbers of the frames the client sent from chunk `from` on.
  std::vector<int> Sent(size_t from = 0) {
    std::vector<int> commands;
    const auto& chunks = peer().SentChunks();
    for (size_t i = from; i < chunks.size(); ++i) commands.push_back(chunks[i][3]);
    return commands;
  }
  bool PromptShown() {
    const TableControls& ui = client().ui;
    return client().Timer1->Enabled() || ui.Image1.Visible || ui.Image2.Visible ||
           ui.Image3.Visible || ui.Image4.Visible || ui.Number.Visible || ui.Time_Img.Visible;
  }

  posix::TempFolder scratch;
};

// How the player leaves the table.
struct LeaveKind {
  const char* name;
  void (*leave)(Client&);
};
const LeaveKind kLeaves[] = {
    {"forced off by the lobby",
     [](Client& c) {
       LobbyWindowProc(c, {LM_IDLE, 0, 0});
     }},
    {"quit dialog",
     [](Client& c) {
       c.windows.frmExit.Load();
       c.windows.frmExit.pbCloseMe.events.click();
     }},
};

// Leaving during the side-bet prompt stops its countdown and closes it: nothing of the left
// hand counts on or answers the server, and the next join's connection starts with the login.
TEST(LeavingATable, NothingOfTheLeftHandRunsOnAndTheNextJoinLogsInFirst) {
  for (const LeaveKind& kind : kLeaves) {
    SeamTable t;
    Client& c = t.client();
    t.HandStart();
    t.loop().RunFor(5);
    ASSERT_TRUE(c.Timer1->Enabled()) << kind.name << ": the prompt counts down";
    const int16_t secondsAtLeave = c.state.countdown.CountdownSeconds;
    const size_t beforeLeave = t.peer().SentChunks().size();

    kind.leave(c);
    t.loop().RunFor(20);
    EXPECT_FALSE(t.PromptShown()) << kind.name;
    EXPECT_EQ(c.state.countdown.CountdownSeconds, secondsAtLeave) << kind.name;
    EXPECT_FALSE(c.state.countdown.TurnCountdownOn || c.state.countdown.ReadyCountdownOn);
    EXPECT_EQ(t.Sent(beforeLeave), std::vector<int>{CmdGameStatus}) << kind.name << ": the leave";
    EXPECT_EQ(c.link.SendRing.Waiting(), 0) << kind.name;

    const size_t beforeJoin = t.peer().SentChunks().size();
    LobbyWindowProc(c, {LM_JOIN, 0, 0});
    t.loop().RunFor(2);
    const std::vector<int> afterJoin = t.Sent(beforeJoin);
    ASSERT_FALSE(afterJoin.empty()) << kind.name;
    EXPECT_EQ(afterJoin.front(), CmdLogin) << kind.name;
    EXPECT_FALSE(t.platform.exitStatus) << kind.name;
  }
}

// Frames queued for a connection that has gone are dropped when the next one opens, and
// nothing queued afterwards goes out before the login: a reconnect logs in first too.
TEST(LeavingATable, ANewConnectionCarriesTheLoginFirst) {
  SeamTable t;
  Client& c = t.client();
  c.TimerBong->SetEnabled(false);  // the frame still waits when the connection goes
  MsgInfo pass;
  pass.itype = CmdClaim;
  SendGameMessage(c, pass);
  c.Winsock1->Close();
  LobbyWindowProc(c, {LM_JOIN, 0, 0});
  SendGameMessage(c, pass);  // queued while the new connection comes up
  t.loop().RunFor(2);
  EXPECT_EQ(t.Sent(), (std::vector<int>{CmdLogin, CmdClaim}));
}

// A leave or a join that comes while a frame's handler waits with events running (the
// start-of-hand animations roll the dice and build the wall for about three seconds) runs
// once the handler is done, as between two frames: the client stays up, leaves cleanly and
// logs in first on the next join.
TEST(LeavingATable, ALeaveDuringTheStartOfHandAnimationsWaitsForThem) {
  int insideTheHandler = 0;
  for (double after : {0.02, 0.08, 0.15, 0.3, 0.6, 1.0, 1.5, 2.2}) {
    SeamTable t;
    Client& c = t.client();
    t.HandStart(0.02);
    bool inside = false;
    t.loop().PostAt(t.loop().Now() + 0.02 + after, [&] {
      inside = c.link.HandlerDepth > 0;
      LobbyWindowProc(c, {LM_IDLE, 0, 0});
    });
    t.loop().RunFor(10);
    insideTheHandler += inside ? 1 : 0;
    EXPECT_FALSE(t.platform.exitStatus) << after;
    EXPECT_TRUE(t.platform.messageBoxes.empty()) << after;
    EXPECT_FALSE(t.PromptShown()) << after;
    EXPECT_EQ(c.ui.MainForm.windowState, WindowState::Minimized) << after;
    EXPECT_EQ(t.Sent(), std::vector<int>{CmdGameStatus}) << after << ": the leave alone";

    LobbyWindowProc(c, {LM_JOIN, 0, 0});
    t.loop().RunFor(2);
    const std::vector<int> sent = t.Sent();
    ASSERT_EQ(sent.size(), 2u) << after;
    EXPECT_EQ(sent[1], CmdLogin) << after;
    EXPECT_FALSE(t.platform.exitStatus) << after;
  }
  EXPECT_GE(insideTheHandler, 4) << "most leaves came while the handler waited";
}

// The same handler, the server closing the link during the animations: the hand start ends
// and the drop is found between frames, which opens the reconnect window.
TEST(LeavingATable, AServerCloseDuringTheAnimationsEndsNothing) {
  SeamTable t;
  Client& c = t.client();
  t.HandStart(0.02);
  t.loop().PostAt(t.loop().Now() + 0.5, [&] { t.peer().CloseFromPeer(); });
  t.loop().RunFor(6);
  EXPECT_FALSE(t.platform.exitStatus);
  EXPECT_TRUE(t.platform.messageBoxes.empty());
  EXPECT_TRUE(c.frmReconnect.loaded);
}

}  // namespace
}  // namespace varlemo
