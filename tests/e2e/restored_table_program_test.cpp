// The real program on an X server of its own (run under xvfb-run) against the stand-in
// server's hand mode, back at the table after the link dropped in the middle of a hand: the
// player's command buttons, driven by xdotool, work as they did before the drop, and what they
// send is checked on the wire. Screenshots of the chat log and the hand's sheet are saved for
// people to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <regex>
#include <string>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// The table window at the screen's corner: its table picture at (8, 20), 1024 x 768.
constexpr int kLeft = 8, kTop = 20;

// The chat box, the middle of the command buttons 发送 (0), 聊天 (1) and 开始/继续 (2), and the
// white list of the chat log, which opens over the table at 0.3 of its width and 0.66 of its
// height, where the wall and the own hand lie during a hand.
const QPoint kChatBox = OnTable(318 + 100, 729 + 9);
const QPoint kSendButton = OnTable(573 + 25, 730 + 15);
const QPoint kChatLogButton = OnTable(648 + 30, 699 + 15);
const QPoint kStartButton = OnTable(718 + 30, 699 + 15);
const QRect kChatLogList(kLeft + 322, kTop + 530, 290, 140);

// The share of the area's pixels that are white.
double WhiteShare(const QImage& shot) {
  int white = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      white += qRed(p) > 190 && qGreen(p) > 190 && qBlue(p) > 190;
    }
  return shot.isNull() ? 0 : static_cast<double>(white) / (shot.width() * shot.height());
}

// The stand-in's clock (seconds since it started) on the line of its output at `at`.
double SecondsAt(const std::string& out, size_t at) {
  const size_t line = out.rfind('\n', at);
  return std::stod(out.substr(line == std::string::npos ? 0 : line + 1));
}

// A chat frame from the own seat (bit 4) whose text ends in the ASCII words given in hex.
std::regex ChatFrameEndingIn(const std::string& hex) {
  return std::regex("recv cmd=19 CmdChat seat=4 [^\n]*payload=[0-9a-f]*" + hex + "\n");
}

// Back at the table after the drop, the player sends a line with 发送 and another with Enter,
// opens the chat log with 聊天, and once the hand's sheet is up gives the 继续 whose ready
// frame goes out at the click, long before the 15-second countdown would send it.
TEST(DropAndRestore, ThePlayerStillChatsOpensTheChatLogAndContinues) {
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "2",
                            "--win-draw", "12", "--robot-seconds", "0.3", "--drop-draw", "6"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("the client is back", 90000)) << server.Output();
  // The table is restored: the own tiles face the player again.
  GrabWhen(
      kOwnHandArea, [](const QImage& shot) { return FaceShare(shot, shot.rect()) > 0.25; }, 20000);
  GrabSettled(kOwnHandArea, 10000);

  ClickAt(kChatBox);
  ASSERT_TRUE(TypeText("hello"));
  ClickAt(kSendButton);
  EXPECT_TRUE(server.WaitForOutput(ChatFrameEndingIn("68656c6c6f"), 5000)) << server.Output();
  ClickAt(kChatBox);
  ASSERT_TRUE(TypeText("again"));
  ASSERT_TRUE(XDo({"key", "Return"}));
  EXPECT_TRUE(server.WaitForOutput(ChatFrameEndingIn("616761696e"), 5000)) << server.Output();

  EXPECT_LT(WhiteShare(GrabScreen(kChatLogList)), 0.95) << "the chat log before 聊天";
  ClickAt(kChatLogButton);
  GrabWhen(
      kChatLogList, [](const QImage& shot) { return WhiteShare(shot) > 0.95; }, 10000);
  const QImage withLog = GrabTableWindow();
  const std::string logShot = SaveScreenshot(withLog, "restored_chat_log");
  EXPECT_GT(WhiteShare(GrabScreen(kChatLogList)), 0.95) << "no chat log; see " << logShot;
  ClickAt(kChatLogButton);

  // The sheet comes with the fourth final-tally frame.
  const std::string tally = "send cmd=17 ";
  const std::string ready = "recv cmd=16 CmdGameStatus seat=4 aux=0 values=0,0,0,1 ";
  ASSERT_TRUE(server.WaitForOutput(tally, 120000, 4)) << server.Output();
  SheetOnScreen(20000);
  EXPECT_EQ(Occurrences(server.Output(), ready), 0u) << "a ready before the click";
  EXPECT_FALSE(SaveScreenshot(GrabTableWindow(), "restored_hand_sheet").empty());
  ClickAt(kStartButton);
  EXPECT_TRUE(server.WaitForOutput(ready, 4000)) << server.Output();
  const bool started = server.WaitForOutput("hand 2 has started", 30000);
  ASSERT_NO_FATAL_FAILURE(QuitAndCheck(lobby, server));
  ASSERT_TRUE(started) << server.Output();
  const std::string out = server.Output();
  const double sheetAt = SecondsAt(out, out.rfind(tally));
  EXPECT_LT(SecondsAt(out, out.find(ready)) - sheetAt, 8.0) << out;
}

}  // namespace
}  // namespace varlemo::e2e
