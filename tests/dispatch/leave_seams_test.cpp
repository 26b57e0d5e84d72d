#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/seam_table.h"
#include "link/lobby_window.h"
#include "link/packet_codec.h"
#include "support/frames.h"

namespace varlemo {
namespace {

using testing::SeamTable;
using testing::ServerFrame;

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
      inside = c.waits.depth > 0;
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
