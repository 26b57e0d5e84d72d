/*
 * Tests the lobby link: the commands that minimise, restore and post to the lobby window, and the
 * window procedure that answers lobby messages for the table. Each command looks up the lobby
 * window by LobbyCaption afresh. When none is found, the window commands end the program with
 * status 1 and posts are dropped. LobbyWindowProc answers queries, leaves and forced log-offs
 * according to LoginPending, GameRunning and the socket state, connects on a join by the
 * configured proxy type, and hands every other message to the previous procedure. The table window
 * takes messages under whatever caption it has at the time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "link/lobby_window.h"
#include "link/packet_codec.h"
#include "posix/temp_folder.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using headless::ForeignWindow;
using headless::ReceivedMessage;

const std::string kLobby = "Varlemo游戏大厅";

// Expected record of a message posted to the lobby; it carries no parameters.
ReceivedMessage Posted(int32_t msg) {
  return {MessageDelivery::Posted, {msg, 0, 0}};
}
// Expected record of a message sent directly, with its parameters.
ReceivedMessage Sent(int32_t msg, int32_t w, int32_t l) {
  return {MessageDelivery::Sent, {msg, w, l}};
}

struct LobbyFixture : ::testing::Test {
  LobbyFixture() { tc.state().login.LobbyCaption = kLobby; }
  headless::MemoryLobbyLink& link() { return tc.platform.Lobby(); }
  // Posted messages arrive only when the loop runs, so tests run it for a hundredth of a second
  // before reading what a window received.
  void Settle() { tc.platform.Loop().RunFor(0.01); }

  testing::TestClient tc;
  posix::TempFolder scratch;  // the program folder of the tables that leave
};

TEST_F(LobbyFixture, WindowCommandsAreSentAndMessagesPostedAfterAFreshLookup) {
  ForeignWindow& lobby = link().AddWindow(kLobby);
  // Minimise and restore are sent, so their effect shows at once; the post lands only after
  // Settle.
  MinimizeLobbyWindow(*tc);
  EXPECT_TRUE(lobby.minimized);
  RestoreLobbyWindow(*tc);
  EXPECT_FALSE(lobby.minimized);
  PostLobbyMessage(*tc, LM_ONLINE);
  Settle();
  EXPECT_EQ(lobby.received, (std::vector<ReceivedMessage>{Sent(0x112, 0xF020, 0),
                                                          Sent(0x112, 0xF120, 0), Posted(0x303)}));
  // Three calls make three lookups: no window handle is reused between them.
  EXPECT_EQ(lobby.lookups, 3);
  EXPECT_FALSE(tc.platform.exitStatus);
}

TEST_F(LobbyFixture, WithoutALobbyWindowCommandsEndSilentlyAndPostsDoNothing) {
  // NeverOpened has no window. ClosedAfterALookup closes the window after one successful lookup,
  // so a remembered handle would not help. EmptyCaption adds a window under the empty
  // LobbyCaption, and the commands still treat the lobby as absent.
  enum class Setup { NeverOpened, ClosedAfterALookup, EmptyCaption };
  for (Setup setup : {Setup::NeverOpened, Setup::ClosedAfterALookup, Setup::EmptyCaption}) {
    for (auto command : {&RestoreLobbyWindow, &MinimizeLobbyWindow}) {
      testing::TestClient t;
      t.state().login.LobbyCaption = setup == Setup::EmptyCaption ? "" : kLobby;
      auto& l = t.platform.Lobby();
      if (setup == Setup::ClosedAfterALookup) {
        l.AddWindow(kLobby);
        ASSERT_NE(FindLobbyWindow(*t), 0);
        l.CloseWindow(kLobby);
      }
      if (setup == Setup::EmptyCaption) l.AddWindow("");
      // A post that finds no lobby neither ends the program nor raises an error.
      PostLobbyMessage(*t, LM_ONLINE);
      t.platform.Loop().RunFor(0.01);
      EXPECT_FALSE(t.platform.exitStatus);
      // Each window command ends the program with status 1 and shows no message box.
      EXPECT_THROW(command(*t), ProgramEnded);
      EXPECT_EQ(t.platform.exitStatus, 1);
      EXPECT_TRUE(t.platform.messageBoxes.empty());
    }
  }
}

// One lobby message in one client state: what the lobby hears, whether the leave frame goes
// out and whether the session and the table are reset.
struct ProcCase {
  const char* name;
  int32_t msg;
  bool lobbyOpen;
  // -1 while a login is under way, 0 otherwise; GameRunning uses the same flag values.
  int16_t loginPending;
  int16_t gameRunning;
  // Whether the socket is connected before the message arrives.
  bool connected;
  // Messages posted to the lobby in reply, in order; empty when there is no lobby or no reply.
  std::vector<int32_t> answers;
  // Whether exactly one game-status frame for seat 2 goes out.
  bool leaveFrame;
  // Read from the start button state, the minimised table, a closed socket and a stopped link
  // check.
  bool sessionReset;
  // Read from tile image 5 being hidden.
  bool tableReset;
};

TEST_F(LobbyFixture, LobbyMessagesFollowTheLoginAndGameState) {
  // A query is answered with the message itself while a game runs and with 0x400 otherwise. A
  // leave is refused with 0x466 during a login and with 0x465 during a game. Only when idle is it
  // answered with 0x400 and followed by both resets, and the leave frame goes out only on a live
  // connection. A forced log-off sends no answer and resets the session but not the table, even
  // with no lobby window.
  const std::vector<ProcCase> cases = {
      {"query while playing", 0x465, true, 0, -1, true, {0x465}, false, false, false},
      {"query while idle", 0x465, true, 0, 0, true, {0x400}, false, false, false},
      {"query while logging in", 0x465, true, -1, 0, true, {0x400}, false, false, false},
      {"query while logging in and playing",
       0x465,
       true,
       -1,
       -1,
       true,
       {0x465},
       false,
       false,
       false},
      {"query without lobby", 0x465, false, 0, -1, true, {}, false, false, false},
      {"leave while logging in", 0x303, true, -1, -1, true, {0x466}, false, false, false},
      {"leave while playing", 0x303, true, 0, -1, true, {0x465}, false, false, false},
      {"leave idle connected", 0x303, true, 0, 0, true, {0x400}, true, true, true},
      {"leave idle closed", 0x303, true, 0, 0, false, {0x400}, false, true, true},
      {"leave without lobby", 0x303, false, 0, 0, true, {}, false, false, false},
      {"forced off while playing", 0x400, true, 0, -1, true, {}, true, true, false},
      {"forced off while logging in", 0x400, true, -1, 0, false, {}, false, true, false},
      {"forced off without lobby", 0x400, false, 0, -1, true, {}, true, true, false},
  };
  for (const ProcCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::LaidOutTable t;
    Client& client = *t;
    t.platform.programFolder = scratch.path;
    client.state.login.LobbyCaption = kLobby;
    auto& l = t.platform.Lobby();
    // A missing lobby is modelled by a null pointer, so no replies can be collected.
    ForeignWindow* lobby = c.lobbyOpen ? &l.AddWindow(kLobby) : nullptr;
    if (c.connected) {
      client.Winsock1->Connect("127.0.0.1", 7000);
      // A tenth of a second lets the scripted peer accept the connection.
      t.platform.Loop().RunFor(0.1);
      ASSERT_EQ(client.Winsock1->State(), kTcpConnected);
    }
    client.state.login.LoginPending = c.loginPending;
    client.state.login.GameRunning = c.gameRunning;
    // Seat 2 is what the leave frame must carry at byte 6.
    client.state.custom[0].seat = 2;
    client.state.buttons.AnNiuPressed[2] = 0;
    client.link.LinkCheckOn = true;
    // A nonzero count makes a reset visible as the drop to 0.
    client.link.LinkCheckTicks = 5;
    client.ui.MJ_Image(5).Visible = true;
    client.ui.MainForm.windowState = WindowState::Normal;  // the player has the table in view
    // Leaving minimises the table window; the lobby's lookups at that moment tell whether
    // the idle answer comes after the resets.
    int lookupsAtMinimise = -1;
    // Records the lobby's lookup count at the moment the table window is resized, which the
    // minimise of a reset triggers.
    client.ui.MainForm.events.resize = [&] { lookupsAtMinimise = lobby ? lobby->lookups : -1; };

    // Every case is handled here and returns 0; none of them reaches the previous procedure.
    EXPECT_EQ(LobbyWindowProc(client, {c.msg, 0, 0}), 0);
    // Runs the loop so that posted replies reach the lobby.
    t.platform.Loop().RunFor(0.01);

    std::vector<int32_t> answers;
    if (lobby)
      for (const ReceivedMessage& r : lobby->received) {
        EXPECT_EQ(r.delivery, MessageDelivery::Posted);
        EXPECT_EQ(r.message.wParam | r.message.lParam, 0);
        answers.push_back(r.message.msg);
      }
    EXPECT_EQ(answers, c.answers);
    const auto& sent = t.platform.Peer().SentChunks();
    EXPECT_EQ(!sent.empty(), c.leaveFrame);
    if (!sent.empty()) {
      ASSERT_EQ(sent.size(), 1u);
      // The leave is one whole frame, with the command at byte 3 and the seat at byte 6.
      EXPECT_EQ(sent[0].size(), size_t{PacketSize});
      EXPECT_EQ(sent[0][3], CmdGameStatus);
      EXPECT_EQ(sent[0][6], 2);
    }
    const bool sessionReset = client.state.buttons.AnNiuPressed[2] == -1;
    EXPECT_EQ(sessionReset, c.sessionReset);
    EXPECT_EQ(client.ui.MainForm.windowState == WindowState::Minimized, c.sessionReset);
    // The socket stays connected only if it was connected and the session was not reset.
    EXPECT_EQ(client.Winsock1->State() == kTcpConnected, c.connected && !c.sessionReset);
    EXPECT_EQ(!client.ui.MJ_Image(5).Visible, c.tableReset);
    // Leaving stops the link check; staying leaves it running.
    EXPECT_EQ(client.link.LinkCheckOn, !c.sessionReset);
    EXPECT_EQ(client.link.LinkCheckTicks, c.sessionReset ? 0 : 5);
    if (c.msg == 0x303 && c.sessionReset) {
      // For an idle leave, exactly one lookup has happened by the time the table minimises.
      EXPECT_EQ(lookupsAtMinimise, 1);
    }
    EXPECT_FALSE(t.platform.exitStatus);
  }
}

TEST_F(LobbyFixture, AnyJoinNumberJoinsAndOtherMessagesReachThePreviousProcedureUnchanged) {
  ForeignWindow& lobby = link().AddWindow(kLobby);
  tc->config.GameServer = {"192.0.2.20", 5000};
  std::vector<WindowMessage> passed;
  tc->lobby.OldWndProc = [&](const WindowMessage& m) {
    passed.push_back(m);
    return int32_t{42};
  };
  // The join is recognised by the message number alone: wParam 1 and lParam -7 change nothing, and
  // one connect request goes out.
  EXPECT_EQ(LobbyWindowProc(*tc, {0x16, 1, -7}), 0);
  EXPECT_EQ(tc.platform.Peer().ConnectRequests().size(), 1u);

  // Nearby numbers, including 0x466 from the reply table above and a system command, are not
  // handled here.
  const std::vector<WindowMessage> others = {{0x455, 0, 0}, {0x466, 0, 0}, {0x112, 0xF120, 0},
                                             {0x15, 0, 0},  {0x401, 3, 4}, {0x5, 0, 0}};
  // Each message is passed on unchanged, and the previous procedure's result, 42, is returned as
  // it is.
  for (const WindowMessage& m : others) EXPECT_EQ(LobbyWindowProc(*tc, m), 42);
  EXPECT_EQ(passed, others);
  EXPECT_TRUE(lobby.received.empty());
  EXPECT_EQ(tc.platform.Peer().ConnectRequests().size(), 1u);
}

// The join message by proxy type, on a client that had reconnected once (so the login packet
// carries command 28); directly it is still connected, through the proxy it has left.
TEST_F(LobbyFixture, AJoinConnectsByTheProxyTypeAndAlwaysShowsTheStartButton) {
  struct Case {
    int16_t proxyType;
    std::pair<std::string, int> connectTo;  // empty host: no connect
    int loginCommand;                       // of the frame the server gets; 0: none
    // Whether the socket is still connected when the join arrives.
    bool connected;
  };
  // Direct (type 0) connects to the game server and logs in with CmdLogin. Type 5 connects to the
  // proxy, and its login frame keeps CmdReconnect. Type 3 connects nowhere and keeps the old
  // connection.
  const std::vector<Case> cases = {
      {0, {"192.0.2.20", 5000}, CmdLogin, true},
      {5, {"198.51.100.1", 1080}, CmdReconnect, false},
      {5, {"198.51.100.1", 1080}, CmdReconnect, true},  // the open connection is closed first
      {3, {"", 0}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proxyType);
    testing::TestClient t;
    Client& client = *t;
    headless::SocketPeer& peer = t.platform.Peer();
    client.config = {};
    client.config.ProxyType = c.proxyType;
    client.config.GameServer = {"192.0.2.20", 5000};
    client.config.ProxyServer = {"198.51.100.1", 1080};
    // Plays the proxy: a four-byte request starting with 5 gets a two-byte reply, and a ten-byte
    // one gets a ten-byte reply, each a hundredth of a second later.
    peer.onChunk = [&peer](const std::vector<uint8_t>& chunk) {
      if (chunk.size() == 4 && chunk[0] == 5) peer.Deliver({5, 0}, 0.01);
      if (chunk.size() == 10 && chunk[0] == 5) peer.Deliver({5, 0, 0, 1, 0, 0, 0, 0, 0, 0}, 0.01);
    };
    client.Winsock1->Connect("192.0.2.20", 5000);
    t.platform.Loop().RunFor(0.1);
    if (!c.connected) client.Winsock1->Close();
    // Byte 3 is a frame's command byte; setting it to CmdReconnect marks a client that has
    // reconnected before.
    client.link.LoginPacket[3] = CmdReconnect;
    client.link.GameLinkReady = 0;
    client.state.buttons.AnNiuPressed[2] = -1;
    client.ui.Time_Img.Visible = client.ui.Number.Visible = true;

    EXPECT_EQ(LobbyWindowProc(client, {LM_JOIN, 0, 0}), 0);
    t.platform.Loop().RunFor(1);

    const auto& connects = peer.ConnectRequests();
    if (c.connectTo.first.empty()) {
      EXPECT_EQ(connects.size(), 1u);
      EXPECT_EQ(client.Winsock1->State(), kTcpConnected);  // the old connection stays
      EXPECT_TRUE(peer.SentChunks().empty());
    } else {
      ASSERT_EQ(connects.size(), 2u);
      EXPECT_EQ(connects[1], c.connectTo);
    }
    std::vector<int> frames;
    // Only chunks of a whole packet's size count as frames; the proxy requests are shorter.
    for (const auto& chunk : peer.SentChunks())
      if (chunk.size() == PacketSize) frames.push_back(chunk[3]);
    EXPECT_EQ(frames, c.loginCommand ? std::vector<int>{c.loginCommand} : std::vector<int>{});
    EXPECT_EQ(client.state.login.LoginPending, -1);
    // -1 whenever a login frame went out, and also for type 3, which sends none.
    EXPECT_EQ(client.link.GameLinkReady, c.loginCommand ? -1 : c.proxyType == 5 ? 0 : -1);
    // Every join clears the start button's pressed state, shows the picture ResButton[4] on it and
    // hides the timer and number images.
    EXPECT_EQ(client.state.buttons.AnNiuPressed[2], 0);
    EXPECT_EQ(client.ui.AnNiu(2).picture.resourceId, ResId(client.images.ResButton[4]));
    EXPECT_FALSE(client.ui.Time_Img.Visible || client.ui.Number.Visible);
    EXPECT_FALSE(t.platform.exitStatus);
  }
}

TEST_F(LobbyFixture, TheTableWindowTakesMessagesUnderItsCurrentCaption) {
  ForeignWindow& lobby = link().AddWindow(kLobby);
  tc->ui.MainForm.Caption = "kestoq";
  // Before installation no window goes by the table's caption.
  EXPECT_FALSE(link().FindWindow("kestoq"));
  InstallLobbyWindowProc(*tc);
  int resized = 0;
  tc->ui.MainForm.events.resize = [&] { ++resized; };

  // LM_PLAYING reaches the table, and the table answers the lobby with LM_IDLE.
  ASSERT_TRUE(link().PostMessage("kestoq", {LM_PLAYING, 0, 0}));
  Settle();
  EXPECT_EQ(lobby.received, std::vector<ReceivedMessage>{Posted(LM_IDLE)});

  // The window's own handling of the system commands.
  EXPECT_EQ(link().SendMessage("kestoq", {0x112, 0xF020, 0}), 0);
  EXPECT_EQ(tc->ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_EQ(link().SendMessage("kestoq", {0x112, 0xF120, 0}), 0);
  EXPECT_EQ(tc->ui.MainForm.windowState, WindowState::Normal);
  // Each system command resizes the table once.
  EXPECT_EQ(resized, 2);

  SetTableWindowCaption(*tc, "新的桌子");
  EXPECT_EQ(tc->ui.MainForm.Caption, "新的桌子");
  // After renaming, only the new caption reaches the table.
  EXPECT_FALSE(link().PostMessage("kestoq", {LM_PLAYING, 0, 0}));
  EXPECT_TRUE(link().PostMessage("新的桌子", {LM_PLAYING, 0, 0}));
  Settle();
  EXPECT_EQ(lobby.received.size(), 2u);

  RemoveLobbyWindowProc(*tc);
  // Removing the procedure takes the table out of the lookup.
  EXPECT_FALSE(link().FindWindow("新的桌子"));
}

TEST(LobbyWindowErrors, AnErrorInTheWindowProcedureEndsTheProgramWithItsMessage) {
  // A table whose seat controls were never grown: leaving cannot clear them.
  testing::TestClient bare(false);
  bare->state.login.LobbyCaption = kLobby;
  bare.platform.Lobby().AddWindow(kLobby);
  bare->ui.MainForm.Caption = "kestoq";
  InstallLobbyWindowProc(*bare);
  bare.platform.Lobby().PostMessage("kestoq", {LM_IDLE, 0, 0});
  // The error surfaces on the loop run that delivers LM_IDLE; the program ends with status 1 and
  // one message box quoting the error.
  EXPECT_THROW(bare.platform.Loop().RunFor(0.01), ProgramEnded);
  EXPECT_EQ(bare.platform.exitStatus, 1);
  ASSERT_EQ(bare.platform.messageBoxes.size(), 1u);
  EXPECT_NE(bare.platform.messageBoxes[0].text.find("Tou"), std::string::npos)
      << bare.platform.messageBoxes[0].text;
}

}  // namespace
}  // namespace varlemo
