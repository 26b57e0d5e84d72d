#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/lobby_window.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using headless::ForeignWindow;
using headless::ReceivedMessage;

const std::string kLobby = "Varlemo游戏大厅";

ReceivedMessage Posted(int32_t msg) {
  return {MessageDelivery::Posted, {msg, 0, 0}};
}
ReceivedMessage Sent(int32_t msg, int32_t w, int32_t l) {
  return {MessageDelivery::Sent, {msg, w, l}};
}

struct LobbyFixture : ::testing::Test {
  LobbyFixture() { tc.state().LobbyCaption = kLobby; }
  headless::MemoryLobbyLink& link() { return tc.platform.Lobby(); }
  void Settle() { tc.platform.Loop().RunFor(0.01); }

  testing::TestClient tc;
};

TEST_F(LobbyFixture, WindowCommandsAreSentAndMessagesPostedAfterAFreshLookup) {
  ForeignWindow& lobby = link().AddWindow(kLobby);
  MinimizeLobbyWindow(*tc);
  EXPECT_TRUE(lobby.minimized);
  RestoreLobbyWindow(*tc);
  EXPECT_FALSE(lobby.minimized);
  PostLobbyMessage(*tc, LM_ONLINE);
  Settle();
  EXPECT_EQ(lobby.received, (std::vector<ReceivedMessage>{Sent(0x112, 0xF020, 0),
                                                          Sent(0x112, 0xF120, 0), Posted(0x303)}));
  EXPECT_EQ(lobby.lookups, 3);
  EXPECT_FALSE(tc.platform.exitStatus);
}

TEST_F(LobbyFixture, WithoutALobbyWindowCommandsEndSilentlyAndPostsDoNothing) {
  enum class Setup { NeverOpened, ClosedAfterALookup, EmptyCaption };
  for (Setup setup : {Setup::NeverOpened, Setup::ClosedAfterALookup, Setup::EmptyCaption}) {
    for (auto command : {&RestoreLobbyWindow, &MinimizeLobbyWindow}) {
      testing::TestClient t;
      t.state().LobbyCaption = setup == Setup::EmptyCaption ? "" : kLobby;
      auto& l = t.platform.Lobby();
      if (setup == Setup::ClosedAfterALookup) {
        l.AddWindow(kLobby);
        ASSERT_NE(FindLobbyWindow(*t), 0);
        l.CloseWindow(kLobby);
      }
      if (setup == Setup::EmptyCaption) l.AddWindow("");
      PostLobbyMessage(*t, LM_ONLINE);
      t.platform.Loop().RunFor(0.01);
      EXPECT_FALSE(t.platform.exitStatus);
      EXPECT_THROW(command(*t), ProgramEnded);
      EXPECT_EQ(t.platform.exitStatus, 1);
      EXPECT_TRUE(t.platform.messageBoxes.empty());
    }
  }
}

// One lobby message in one client state: what the lobby hears and which leave steps run.
struct ProcCase {
  const char* name;
  int32_t msg;
  bool lobbyOpen;
  int16_t loginPending;
  int16_t gameRunning;
  bool connected;
  std::vector<int32_t> answers;
  std::vector<std::string> steps;
};

TEST_F(LobbyFixture, LobbyMessagesFollowTheLoginAndGameState) {
  const std::string kLeave = "SendLeaveTable", kSession = "ResetSession", kTable = "ResetTable";
  const std::vector<ProcCase> cases = {
      {"query while playing", 0x465, true, 0, -1, true, {0x465}, {}},
      {"query while idle", 0x465, true, 0, 0, true, {0x400}, {}},
      {"query while logging in", 0x465, true, -1, 0, true, {0x400}, {}},
      {"query while logging in and playing", 0x465, true, -1, -1, true, {0x465}, {}},
      {"query without lobby", 0x465, false, 0, -1, true, {}, {}},
      {"leave while logging in", 0x303, true, -1, -1, true, {0x466}, {}},
      {"leave while playing", 0x303, true, 0, -1, true, {0x465}, {}},
      {"leave idle connected", 0x303, true, 0, 0, true, {0x400}, {kLeave, kSession, kTable}},
      {"leave idle closed", 0x303, true, 0, 0, false, {0x400}, {kSession, kTable}},
      {"leave without lobby", 0x303, false, 0, 0, true, {}, {}},
      {"forced off while playing", 0x400, true, 0, -1, true, {}, {kLeave, kSession}},
      {"forced off while logging in", 0x400, true, -1, 0, false, {}, {kSession}},
      {"forced off without lobby", 0x400, false, 0, -1, true, {}, {kLeave, kSession}},
  };
  for (const ProcCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestClient t;
    Client& client = *t;
    client.state.LobbyCaption = kLobby;
    auto& l = t.platform.Lobby();
    ForeignWindow* lobby = c.lobbyOpen ? &l.AddWindow(kLobby) : nullptr;
    if (c.connected) {
      client.Winsock1->Connect("127.0.0.1", 7000);
      t.platform.Loop().RunFor(0.1);
      ASSERT_EQ(client.Winsock1->State(), kTcpConnected);
    }
    client.state.LoginPending = c.loginPending;
    client.state.GameRunning = c.gameRunning;
    client.link.LinkCheckOn = true;
    client.link.LinkCheckTicks = 5;
    std::vector<std::string> steps;
    int lookupsAtTableReset = -1;
    client.lobby.steps.SendLeaveTable = [&](Client&) { steps.push_back(kLeave); };
    client.lobby.steps.ResetSession = [&](Client&) { steps.push_back(kSession); };
    client.lobby.steps.ResetTable = [&](Client&) {
      steps.push_back(kTable);
      lookupsAtTableReset = lobby ? lobby->lookups : -1;
    };

    EXPECT_EQ(LobbyWindowProc(client, {c.msg, 0, 0}), 0);
    t.platform.Loop().RunFor(0.01);

    std::vector<int32_t> answers;
    if (lobby)
      for (const ReceivedMessage& r : lobby->received) {
        EXPECT_EQ(r.delivery, MessageDelivery::Posted);
        EXPECT_EQ(r.message.wParam | r.message.lParam, 0);
        answers.push_back(r.message.msg);
      }
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(steps, c.steps);
    // The link check stops only when a leave packet goes out.
    const bool leavePacket = !steps.empty() && steps.front() == kLeave;
    EXPECT_EQ(client.link.LinkCheckOn, !leavePacket);
    EXPECT_EQ(client.link.LinkCheckTicks, leavePacket ? 0 : 5);
    // The idle answer to a leave request follows the resets: one lookup before, one after.
    if (c.msg == 0x303 && !steps.empty()) {
      EXPECT_EQ(lookupsAtTableReset, 1);
    }
    EXPECT_FALSE(t.platform.exitStatus);
  }
}

TEST_F(LobbyFixture, AnyJoinNumberJoinsAndOtherMessagesReachThePreviousProcedureUnchanged) {
  ForeignWindow& lobby = link().AddWindow(kLobby);
  int joins = 0;
  tc->lobby.steps.JoinTable = [&](Client&) { ++joins; };
  std::vector<WindowMessage> passed;
  tc->lobby.OldWndProc = [&](const WindowMessage& m) {
    passed.push_back(m);
    return int32_t{42};
  };
  EXPECT_EQ(LobbyWindowProc(*tc, {0x16, 1, -7}), 0);
  EXPECT_EQ(joins, 1);

  const std::vector<WindowMessage> others = {{0x455, 0, 0}, {0x466, 0, 0}, {0x112, 0xF120, 0},
                                             {0x15, 0, 0},  {0x401, 3, 4}, {0x5, 0, 0}};
  for (const WindowMessage& m : others) EXPECT_EQ(LobbyWindowProc(*tc, m), 42);
  EXPECT_EQ(passed, others);
  Settle();
  EXPECT_TRUE(lobby.received.empty());
  EXPECT_EQ(joins, 1);
}

TEST_F(LobbyFixture, TheTableWindowTakesMessagesUnderItsCurrentCaption) {
  ForeignWindow& lobby = link().AddWindow(kLobby);
  tc->ui.MainForm.Caption = "kestoq";
  EXPECT_FALSE(link().FindWindow("kestoq"));
  InstallLobbyWindowProc(*tc);
  int resized = 0;
  tc->ui.MainForm.events.resize = [&] { ++resized; };

  ASSERT_TRUE(link().PostMessage("kestoq", {LM_PLAYING, 0, 0}));
  Settle();
  EXPECT_EQ(lobby.received, std::vector<ReceivedMessage>{Posted(LM_IDLE)});

  // The window's own handling of the system commands.
  EXPECT_EQ(link().SendMessage("kestoq", {0x112, 0xF020, 0}), 0);
  EXPECT_EQ(tc->ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_EQ(link().SendMessage("kestoq", {0x112, 0xF120, 0}), 0);
  EXPECT_EQ(tc->ui.MainForm.windowState, WindowState::Normal);
  EXPECT_EQ(resized, 2);

  SetTableWindowCaption(*tc, "新的桌子");
  EXPECT_EQ(tc->ui.MainForm.Caption, "新的桌子");
  EXPECT_FALSE(link().PostMessage("kestoq", {LM_PLAYING, 0, 0}));
  EXPECT_TRUE(link().PostMessage("新的桌子", {LM_PLAYING, 0, 0}));
  Settle();
  EXPECT_EQ(lobby.received.size(), 2u);

  RemoveLobbyWindowProc(*tc);
  EXPECT_FALSE(link().FindWindow("新的桌子"));
}

TEST_F(LobbyFixture, AnErrorInTheWindowProcedureEndsTheProgramWithItsMessage) {
  link().AddWindow(kLobby);
  tc->ui.MainForm.Caption = "kestoq";
  InstallLobbyWindowProc(*tc);
  tc->lobby.steps.ResetSession = [](Client&) { throw ClientError("seat index 9 out of range"); };
  link().PostMessage("kestoq", {LM_IDLE, 0, 0});
  EXPECT_THROW(Settle(), ProgramEnded);
  EXPECT_EQ(tc.platform.exitStatus, 1);
  ASSERT_EQ(tc.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(tc.platform.messageBoxes[0].text, "seat index 9 out of range");
}

}  // namespace
}  // namespace varlemo
