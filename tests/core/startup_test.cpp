/*
 * Tests the start-up of the table client through MainFormFixture, which builds a client for a
 * given screen and lobby command line, loads the main form and runs the event loop; Load gives
 * true in the cases where start-up ends the program. The successful cases check the window and
 * table placement at each scale, the order of the relay and camera calls, the caption rule, the
 * login packet and the connect request. The failure cases check that bad fields, an empty line or
 * a second copy end with exit status 1, one log line or a notice box, and a restore message to the
 * lobby window when there is one.
 */
#include <gtest/gtest.h>

#include <array>

#include "link/client.h"
#include "link/lobby_window.h"
#include "main_form_fixture.h"

namespace varlemo {
namespace {

using testing::LobbyLine;
using testing::MainFormFixture;

// A control's place, compared as a whole so that a failure prints all four values.
struct Rect {
  double left, top, width, height;
  bool operator==(const Rect&) const = default;
};
Rect PlaceOf(const Control& c) {
  return {c.Left, c.Top, c.Width, c.Height};
}
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ")";
}

std::string DesignName(const Picture& p) {
  return p.data ? std::string(p.data->begin(), p.data->end()) : "";
}

TEST(StartUp, FitsTheWindowToEachScreen) {
  // Each case gives the screen, the expected window and table rectangles in twips, the scale, the
  // frame pieces painted and the status font size.
  struct Case {
    ScreenSize screen;
    Rect window, pic1;
    float scale;
    size_t frameParts;  // eight per paint of the frame
    double statusFont;
  };
  // At 15 twips per pixel, 1024 by 768 is 15360 by 11520 and fills the screen with no frame. On
  // 1280 by 1024 the frame adds 120 on each side and 300 plus 120 in height, giving 15600 by
  // 11940. 800 by 600 takes scale 0.78125 and 12000 by 9000.
  const Case cases[] = {
      {{1024, 768}, {0, 0, 15360, 11520}, {0, 0, 15360, 11520}, 1.0f, 0, 9},
      {{1280, 1024}, {0, 0, 15600, 11940}, {120, 300, 15360, 11520}, 1.0f, 16, 9},
      {{800, 600}, {0, 0, 12000, 9000}, {0, 0, 12000, 9000}, 0.78125f, 0, 8},
      {{1280, 720}, {0, 0, 15600, 10800}, {120, 0, 15360, 10800}, 0.78125f, 8, 8},
      {{1024, 800}, {0, 0, 15360, 11940}, {0, 300, 15360, 11520}, 1.0f, 8, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
    MainFormFixture f(c.screen);
    ASSERT_FALSE(f.Load());
    TableControls& ui = f.t->ui;
    EXPECT_EQ(PlaceOf(ui.MainForm), c.window);
    EXPECT_EQ(PlaceOf(ui.Pic1), c.pic1);
    EXPECT_EQ(f.t.state().ScaleX, c.scale);
    EXPECT_EQ(f.t.state().ScaleY, c.scale);
    EXPECT_EQ(ui.MainForm.painted.size(), c.frameParts);
    EXPECT_EQ(ui.Sysmsg(0).font.size, c.statusFont);
    EXPECT_EQ(ui.Sysmsg(1).font.size, c.statusFont);
    const bool reduced = c.scale < 1;
    // At the reduced scale the table shows the picture drawn for 800 x 600, at the back.
    EXPECT_EQ(DesignName(ui.Pic1.picture), reduced ? "" : "table_1024x768");
    if (reduced) {
      ASSERT_EQ(ui.Pic1.painted.size(), 1u);
      // At the reduced scale Pic1 has no picture of its own and gets one paint of Pic2's picture
      // at 804 by 604.
      EXPECT_EQ(ui.Pic1.painted[0], (PaintedPicture{ui.Pic2.picture, 0, 0, 804, 604}));
      EXPECT_EQ(DesignName(ui.Pic1.painted[0].picture), "table_800x600");
      EXPECT_EQ(ui.Host.Left, 6);
      EXPECT_EQ(ui.Zhuang.Left, 45);
      EXPECT_EQ(ui.Zhuang.Top, 192);
    } else {
      EXPECT_TRUE(ui.Pic1.painted.empty());
    }
    // Pic1 goes to the back at the reduced scale, behind the first die of the store.
    EXPECT_EQ(ui.Pic1.ZIndex() < ui.SZ_Image(0).ZIndex(), reduced);
    EXPECT_LT(ui.Pic1.ZIndex(), ui.ImgClose(0).ZIndex());
    // The table's controls are laid out at the chosen scale.
    EXPECT_DOUBLE_EQ(ui.AnNiu(0).Left, static_cast<float>(573) * c.scale);
  }
}

TEST(StartUp, RunsItsStepsInOrderAndLeavesTheWindowMinimisedAndConnecting) {
  // Load gives false here, so the program goes on running.
  MainFormFixture f;
  f.t.platform.video.startCaptureResult = 0;  // a camera
  ASSERT_FALSE(f.Load());
  Client& c = *f.t;
  const TableState& s = c.state;

  // The relay logs in between the views of the first layout half and the camera of the second.
  const std::vector<std::string>& calls = f.t.platform.video.calls;
  // Gives the index of the first matching call, or calls.size() when the call never happened.
  auto at = [&](const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
  };
  // The login must be present, so that the comparisons below are between real positions.
  ASSERT_LT(at("Login alice"), static_cast<long>(calls.size()));
  EXPECT_LT(at("ViewSwitchB vshow1(3) = true"), at("RelayHost = 127.0.0.1"));
  EXPECT_EQ(at("RelayPort = 8888"), at("RelayHost = 127.0.0.1") + 1);
  EXPECT_EQ(at("ChannelCount = 3"), at("RelayHost = 127.0.0.1") + 2);
  EXPECT_EQ(at("Login alice"), at("RelayHost = 127.0.0.1") + 3);
  // The camera comes in the loop's next step, once the window shows and hears the lobby.
  EXPECT_EQ(at("Initialize vcap1"), static_cast<long>(calls.size()));
  EXPECT_TRUE(c.ui.MainForm.Visible);
  EXPECT_TRUE(f.t.platform.Lobby().FindWindow("Table T"));
  ASSERT_FALSE(f.Run(0));
  EXPECT_LT(at("Login alice"), at("Initialize vcap1"));
  EXPECT_EQ(s.login.CameraOn, -1);

  // The status list holds a single connecting notice.
  EXPECT_EQ(c.ui.Sysmsg(0).items, std::vector<std::string>{"正在连接服务器..."});
  EXPECT_EQ(f.t.platform.sound.Playing(), std::vector<std::string>{c.sound.SoundFiles[SndMusic]});
  EXPECT_TRUE(c.ui.MainForm.Visible);
  EXPECT_EQ(c.ui.MainForm.windowState, WindowState::Minimized);
  EXPECT_EQ(c.ui.MJ_Image.UBoundPlusOne(), 144);
  EXPECT_EQ(s.login.FirstStart, -1);
  EXPECT_EQ(s.buttons.FrameButtonsNormal, -1);
  EXPECT_EQ(s.chat.ChatAllowed, -1);
  EXPECT_EQ(s.hand.LastDiscardImage, -1);
  EXPECT_EQ(c.link.GameLinkReady, -1);
  EXPECT_TRUE(c.link.ConnectPending);
  EXPECT_TRUE(c.TimerBong->Enabled());
  // There is exactly one connect request, to the host and port taken from the lobby line.
  EXPECT_EQ(f.t.platform.Peer(0).ConnectRequests(),
            (std::vector<std::pair<std::string, int>>{{"127.0.0.1", 6000}}));
  // The lobby reaches the table window under its caption from the last step on.
  EXPECT_TRUE(f.t.platform.Lobby().FindWindow("Table T"));
  // A good start writes no log line and shows no message box.
  EXPECT_TRUE(f.t.platform.logLines.empty());
  EXPECT_TRUE(f.t.platform.messageBoxes.empty());
}

// Caption mode is on when field 11 starts with a number equal to 1, and off for 0, 2 or an empty
// field. It gives the form the table's caption, the lobby's caption and 2-second turns, in place
// of a fixed caption and 8-second turns.
TEST(StartUp, TheCaptionRuleFollowsField11) {
  struct Case {
    std::string field11;
    bool captionMode;
  };
  for (const Case& c : {Case{"1", true},
                        {"1.0", true},
                        {"01", true},
                        {"1abc", true},
                        {"0", false},
                        {"2", false},
                        {"", false}}) {
    SCOPED_TRACE("field 11 '" + c.field11 + "'");
    LobbyLine line;
    line.captionMode = c.field11;
    MainFormFixture f({1024, 768}, line.Text());
    ASSERT_FALSE(f.Load());
    const TableState& s = f.t.state();
    EXPECT_EQ(f.t->ui.MainForm.Caption, c.captionMode ? "Table T" : "kestoq");
    EXPECT_EQ(s.login.LobbyCaption, c.captionMode ? "Lobby L" : "Quenzhall");
    EXPECT_EQ(s.countdown.TurnSeconds, c.captionMode ? 2 : 8);
    // Either way the lobby can find the form under its caption.
    EXPECT_TRUE(f.t.platform.Lobby().FindWindow(f.t->ui.MainForm.Caption));
  }
}

TEST(StartUp, AWatchModeLineWatchesTheGivenPlayerOverADirectConnection) {
  // A six-field line ending in a player id sets watch mode, watches that player, connects directly
  // and keeps caption mode off.
  MainFormFixture f({1024, 768}, "alice$s3cr3t-pw$127.0.0.1$6000$一号桌$12345", "Quenzhall");
  ASSERT_FALSE(f.Load());
  const TableState& s = f.t.state();
  EXPECT_EQ(s.login.WatchMode, -1);
  EXPECT_EQ(s.pinfo[0].playerId, 12345);
  EXPECT_EQ(f.t->config.ProxyType, 0);
  EXPECT_EQ(f.t.platform.Peer(0).ConnectRequests().size(), 1u);
  EXPECT_EQ(f.t->ui.MainForm.Caption, "kestoq");
  EXPECT_EQ(s.login.LobbyCaption, "Quenzhall");
  EXPECT_EQ(s.countdown.TurnSeconds, 8);
}

TEST(StartUp, TheRoomLabelShrinksForALongNameAndASmallScreen) {
  struct Case {
    ScreenSize screen;
    std::string room;
    double size;
  };
  // The room label uses size 12 for ten characters and 10 for eleven on 1024 by 768; 800 by 600
  // uses 10 and 8 for the same lengths.
  for (const Case& c : {Case{{1024, 768}, "一二三四五六七八九十", 12},
                        {{1024, 768}, "一二三四五六七八九十一", 10},
                        {{800, 600}, "一号桌", 10},
                        {{800, 600}, "一二三四五六七八九十一", 8}}) {
    LobbyLine line;
    line.room = c.room;
    MainFormFixture f(c.screen, line.Text());
    ASSERT_FALSE(f.Load());
    EXPECT_EQ(f.t->ui.Location.font.size, c.size) << c.room;
  }
}

TEST(StartUp, TheLoginPacketCarriesAccountAndCredentialAndGoesOutOnceConnected) {
  LobbyLine line;
  line.user = "abcdefghijklmnop";                 // the 16 bytes the account has room for
  line.credential = std::string(227, 'x') + "z";  // 228 bytes, up to offset 259
  MainFormFixture f({1024, 768}, line.Text());
  ASSERT_FALSE(f.Load());
  // The packet is 272 bytes: byte 3 holds 18, the account fills bytes 16 to 31, and the credential
  // starts at byte 32, here ending with z at byte 259.
  std::array<uint8_t, 272> expected{};
  expected[3] = 18;
  for (size_t i = 0; i < 16; ++i) expected[16 + i] = static_cast<uint8_t>('a' + i);
  for (size_t i = 0; i < 228; ++i) expected[32 + i] = 'x';
  expected[259] = 'z';
  EXPECT_EQ(f.t->link.LoginPacket, expected);

  // After half a second of the loop the packet is the first chunk sent, and LoginPending becomes
  // -1.
  ASSERT_FALSE(f.Run(0.5));
  const auto& sent = f.t.platform.Peer(0).SentChunks();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], std::vector<uint8_t>(expected.begin(), expected.end()));
  EXPECT_EQ(f.t.state().login.LoginPending, -1);
}

TEST(StartUp, PortsAboveTheSigned16BitRangeAreAccepted) {
  // Ports from 32768 to 65535 reach the connect call unchanged rather than as negative values.
  for (const char* port : {"1", "32768", "40000", "65535"}) {
    LobbyLine line;
    line.port = port;
    MainFormFixture f({1024, 768}, line.Text());
    ASSERT_FALSE(f.Load()) << port;
    EXPECT_EQ(f.t.platform.Peer(0).ConnectRequests().at(0).second, std::stoi(port));
  }
}

// Fields that cannot be stored end the start-up through the failure path: the lobby window
// comes back, the program ends, and one line tells the operator why, without the credential.
TEST(StartUp, BadFieldsEndItWithOneLineAndTheLobbyBack) {
  struct Case {
    const char* what;
    std::string line;
    std::string lobby;  // the lobby window the failure path brings back
  };
  // Builds a default lobby line with one field changed.
  auto with = [](auto change) {
    LobbyLine l;
    change(l);
    return l.Text();
  };
  // Ports must be 1 to 65535, accounts at most 16 bytes and credentials at most 228, and
  // double-byte text is refused. The lobby brought back is the caption-mode one, unless caption
  // mode is off or the line is a watch line.
  const Case cases[] = {
      {"port 65536", with([](LobbyLine& l) { l.port = "65536"; }), "Lobby L"},
      {"port 0", with([](LobbyLine& l) { l.port = "0"; }), "Lobby L"},
      {"port not a number", with([](LobbyLine& l) { l.port = "60x0"; }), "Lobby L"},
      {"proxy type not a number", with([](LobbyLine& l) { l.proxyType = "zero"; }), "Lobby L"},
      {"account of 17 bytes", with([](LobbyLine& l) { l.user = std::string(17, 'a'); }), "Lobby L"},
      {"credential of 229 bytes",
       with([](LobbyLine& l) { l.credential = "s3cr3t-pw" + std::string(220, 'q'); }), "Lobby L"},
      {"double-byte account", with([](LobbyLine& l) { l.user = "张三"; }), "Lobby L"},
      {"double-byte credential", with([](LobbyLine& l) { l.credential = "s3cr3t-pw密码"; }),
       "Lobby L"},
      {"bad port without caption mode", with([](LobbyLine& l) {
         l.port = "-5";
         l.captionMode = "0";
       }),
       "Quenzhall"},
      {"watch line with more fields", "alice$s3cr3t-pw$127.0.0.1$6000$一号桌$0$x$12", "Quenzhall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainFormFixture f({1024, 768}, c.line, "");
    auto& lobbies = f.t.platform.Lobby();
    lobbies.AddWindow("Lobby L");
    lobbies.AddWindow("Quenzhall");
    ASSERT_TRUE(f.Load());
    EXPECT_EQ(f.t.platform.exitStatus, 1);
    EXPECT_TRUE(f.t.platform.messageBoxes.empty());
    const auto& log = f.t.platform.logLines;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].starts_with("varlemo-table: start-up failed: ")) << log[0];
    EXPECT_TRUE(log[0].ends_with("; back to the lobby")) << log[0];
    // The log line must not contain any of the credential's text.
    EXPECT_EQ(log[0].find("s3cr3t"), std::string::npos) << log[0];
    for (const char* lobby : {"Lobby L", "Quenzhall"}) {
      const auto& received = f.Lobby(lobby)->received;
      // A lobby counts as restored only if it got exactly one restore system command.
      const bool restored = received.size() == 1 &&
                            received[0].message == WindowMessage{WM_SYSCOMMAND, SC_RESTORE, 0};
      EXPECT_EQ(restored, c.lobby == lobby) << lobby;
    }
    EXPECT_TRUE(f.t.platform.Peer(0).ConnectRequests().empty());
    EXPECT_FALSE(f.t->ui.MainForm.Visible);
  }
}

TEST(StartUp, AFailureWithoutALobbyWindowStillSaysWhyOnOneLine) {
  LobbyLine line;
  line.port = "99999";
  // With no lobby window, the line ends by saying there is none to go back to.
  MainFormFixture f({1024, 768}, line.Text(), "");
  ASSERT_TRUE(f.Load());
  EXPECT_EQ(f.t.platform.exitStatus, 1);
  EXPECT_EQ(f.t.platform.logLines,
            std::vector<std::string>{
                "varlemo-table: start-up failed: server port out of range; no lobby window to go "
                "back to"});
}

TEST(StartUp, AnEmptyCommandLineShowsTheLobbyNoticeAndEnds) {
  // A line of spaces counts as empty.
  for (const char* line : {"", "   "}) {
    MainFormFixture f({1024, 768}, line);
    ASSERT_TRUE(f.Load());
    EXPECT_EQ(f.t.platform.exitStatus, 1);
    ASSERT_EQ(f.t.platform.messageBoxes.size(), 1u);
    EXPECT_EQ(f.t.platform.messageBoxes[0].text, "本游戏需从游戏大厅中启动！");
    EXPECT_EQ(f.t.platform.messageBoxes[0].title, "警告");
    EXPECT_EQ(f.t.platform.messageBoxes[0].style, kMbOk);
    EXPECT_TRUE(f.Lobby()->received.empty());  // the lobby window is not touched
    EXPECT_TRUE(f.t.platform.Peer(0).ConnectRequests().empty());
  }
}

TEST(StartUp, ASecondCopyShowsTheWarningAndEndsBeforeAnythingElse) {
  // The second-copy check comes first, so no sound, video, connection, window or lobby message
  // follows it.
  MainFormFixture f;
  f.t.platform.anotherInstance = true;
  ASSERT_TRUE(f.Load());
  EXPECT_EQ(f.t.platform.exitStatus, 1);
  ASSERT_EQ(f.t.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(f.t.platform.messageBoxes[0].text, "Varlemo麻将游戏已经运行！");
  EXPECT_EQ(f.t.platform.messageBoxes[0].title, "警告");
  EXPECT_EQ(f.t.platform.logLines,
            std::vector<std::string>{"varlemo-table: another copy of the program runs; ending"});
  EXPECT_TRUE(f.t.platform.sound.events.empty());
  EXPECT_TRUE(f.t.platform.video.calls.empty());
  EXPECT_TRUE(f.t.platform.Peer(0).ConnectRequests().empty());
  EXPECT_FALSE(f.t->ui.MainForm.Visible);
  EXPECT_TRUE(f.Lobby()->received.empty());
}

TEST(StartUp, AProxyTypeOtherThanDirectOrSocksLeavesTheClientUnconnected) {
  // Proxy type 3 is neither direct nor SOCKS, so there is no connect request and no timer, and the
  // connecting notice stays.
  LobbyLine line;
  line.proxyType = "3";
  MainFormFixture f({1024, 768}, line.Text());
  ASSERT_FALSE(f.Load());
  ASSERT_FALSE(f.Run(1));
  EXPECT_TRUE(f.t.platform.Peer(0).ConnectRequests().empty());
  EXPECT_FALSE(f.t->TimerBong->Enabled());
  EXPECT_FALSE(f.t->link.ConnectPending);
  EXPECT_EQ(f.t->ui.Sysmsg(0).items, std::vector<std::string>{"正在连接服务器..."});
  EXPECT_TRUE(f.t.platform.Lobby().FindWindow("Table T"));
}

TEST(StartUp, ThroughTheSocksProxyTheGameServerIsNotDialledDirectly) {
  // With SOCKS type 5 no connect request goes to the game host itself, and no direct connect is
  // pending.
  LobbyLine line;
  line.proxyType = "5";
  line.host = "192.0.2.7";
  MainFormFixture f({1024, 768}, line.Text());
  ASSERT_FALSE(f.Load());
  EXPECT_FALSE(f.t->link.ConnectPending);
  for (const auto& request : f.t.platform.Peer(0).ConnectRequests())
    EXPECT_NE(request.first, "192.0.2.7");
}

TEST(StartUp, SoundThatCannotStartIsSwitchedOffAndStartUpGoesOn) {
  MainFormFixture f;
  f.t.platform.noSoundDevice = true;
  ASSERT_FALSE(f.Load());
  // The device starts in the loop's next step, once the window shows.
  ASSERT_FALSE(f.Run(0));
  // SoundOn goes to 0, yet the window shows and the single connect request still goes out.
  EXPECT_EQ(f.t->sound.SoundOn, 0);
  EXPECT_TRUE(f.t->ui.MainForm.Visible);
  EXPECT_EQ(f.t.platform.Peer(0).ConnectRequests().size(), 1u);
}

}  // namespace
}  // namespace varlemo
