// The chat of the real table program on an X server of its own (run under xvfb-run), driven
// by xdotool as a player drives it: a line typed into the chat box goes to tools/stub-server
// as a chat frame when Enter is pressed; the chat bar's label opens the chat log, which shows
// the lines of the table; its word buttons open the canned-phrase window with the phrases of
// chat.ini. Screenshots of both windows are saved for people to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include "lobby_run.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// The table picture starts at (8, 20) in the window at the screen's corner (1280 x 1024).
QPoint OnTable(double designX, double designY) {
  return {8 + static_cast<int>(designX), 20 + static_cast<int>(designY)};
}
const QPoint kChatBox = OnTable(318 + 100, 729 + 9);
const QPoint kChatLabel = OnTable(594 + 12, 694 + 16);
const QPoint kTextPhrases = OnTable(624 + 28, 664 + 6);
const QPoint kVoicePhrases = OnTable(624 + 28, 680 + 6);
// The chat log and the phrase window open over the table at 0.3 of its width and 0.66 of its
// height: 320 x 180 pixels, with the brown and gold title strip of their panel at the top.
const QRect kOverTable(8 + 307, 20 + 506, 318, 178);
const QRect kTitleStrip(8 + 307 + 30, 20 + 506 + 2, 250, 6);

// The share of pixels of a picture that are brown, red or gold like the panel of the chat
// windows: red well above blue.
double BrownShare(const QImage& image) {
  int brown = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      brown += qRed(p) > qBlue(p) + 40 && qRed(p) > qGreen(p);
    }
  return static_cast<double>(brown) / (image.width() * image.height());
}

TEST(ChatProgram, TypedLinesGoOutAndTheChatWindowsOpenFromTheChatBar) {
  StubServerProcess server("chat_program.txt");
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X);
  lobby.Say("wait-window 30\npost 274 61728 0\n");  // bring the table window up
  const bool loggedIn = server.WaitForOutput("matched line 5", 30000);
  lobby.WaitFor("the end of what it said", 100);
  ASSERT_TRUE(loggedIn) << server.Output() << lobby.output;
  QThread::msleep(1500);

  ClickAt(kChatBox);
  ASSERT_TRUE(XDo({"type", "--delay", "120", "你好"}));
  ASSERT_TRUE(XDo({"key", "Return"}));
  EXPECT_TRUE(server.WaitForOutput("matched line 7", 10000)) << server.Output();
  QThread::msleep(1000);  // the phrase from the left comes into the log

  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  const QImage closed = GrabScreen(kOverTable);
  EXPECT_LT(BrownShare(GrabScreen(kTitleStrip)), 0.2);
  ClickAt(kChatLabel);
  const QImage log = GrabScreen(kOverTable);
  GrabScreen(QRect(0, 0, 1040, 796)).save(folder + "/chat_log.png");
  EXPECT_GT(BrownShare(GrabScreen(kTitleStrip)), 0.8)
      << "no chat log over the table; see chat_log.png";
  EXPECT_NE(log, closed);

  ClickAt(kTextPhrases);  // the log goes, the phrase window comes in its place
  GrabScreen(QRect(0, 0, 1040, 796)).save(folder + "/chat_text_phrases.png");
  const QImage textPhrases = GrabScreen(kOverTable);
  EXPECT_GT(BrownShare(GrabScreen(kTitleStrip)), 0.8)
      << "no phrase window; see chat_text_phrases.png";
  EXPECT_NE(textPhrases, log);
  ClickAt(kVoicePhrases);
  GrabScreen(QRect(0, 0, 1040, 796)).save(folder + "/chat_voice_phrases.png");
  EXPECT_NE(GrabScreen(kOverTable), textPhrases);
  ClickAt(kVoicePhrases);
  EXPECT_EQ(GrabScreen(kOverTable), closed);

  CloseTableAndCheck(lobby, server);
}

}  // namespace
}  // namespace varlemo::e2e

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
