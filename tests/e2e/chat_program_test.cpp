// The chat of the real table program on an X server of its own (run under xvfb-run), driven
// by xdotool as a player drives it: a line typed into the chat box goes to tools/stub-server
// as a chat frame when Enter is pressed, addressed after a click on a player's avatar; the
// chat bar's label opens the chat log, which shows the lines of the table; its word buttons
// open the canned-phrase window with the phrases of chat.ini, and a double click sends one.
// The phrases of a seated table come up in bubbles beside the speakers. Screenshots of the
// windows and the bubbles are saved for people to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

const QPoint kChatBox = OnTable(318 + 100, 729 + 9);
const QPoint kChatLabel = OnTable(594 + 12, 694 + 16);
const QPoint kTextPhrases = OnTable(624 + 28, 664 + 6);
const QPoint kVoicePhrases = OnTable(624 + 28, 680 + 6);
// The chat log and the phrase window open over the table at 0.3 of its width and 0.66 of its
// height: 320 x 180 pixels, with the title strip of their panel at the top.
const QRect kOverTable(8 + 307, 20 + 506, 318, 178);

// The share of pixels of a picture that pass a test.
double Share(const QImage& image, bool (*counts)(QRgb)) {
  int found = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) found += counts(image.pixel(x, y));
  return static_cast<double>(found) / (image.width() * image.height());
}
bool White(QRgb p) {
  return qRed(p) > 190 && qGreen(p) > 190 && qBlue(p) > 190;
}
// The chat log's lines: dark blue on white.
bool DarkBlue(QRgb p) {
  return qBlue(p) > 120 && qRed(p) < 90 && qGreen(p) < 90;
}

// The panel's title strip inside an area taken over the table.
bool Titled(const QImage& overTable) {
  return Share(overTable.copy(kTitleStrip.translated(-kOverTable.topLeft())), Brown) > 0.8;
}

TEST(ChatProgram, TypedLinesGoOutAndTheChatWindowsOpenFromTheChatBar) {
  ASSERT_TRUE(MapKeysFor("你好"));
  StubServerProcess server("chat_program.txt");
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("matched line 5", 30000)) << server.Output() << lobby.output;
  ASSERT_TRUE(TableShown(30000)) << lobby.output;

  ClickAt(kChatBox);
  ASSERT_TRUE(TypeText("你好"));
  ASSERT_TRUE(XDo({"key", "Return"}));
  EXPECT_TRUE(server.WaitForOutput("matched line 7", 10000)) << server.Output();
  // The phrase from the left comes into the log.
  EXPECT_TRUE(server.WaitForOutput("send cmd=19 CmdChat seat=8", 10000)) << server.Output();

  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  const QImage closed = GrabSettled(kOverTable, 10000);
  EXPECT_LT(Share(GrabScreen(kTitleStrip), Brown), 0.2);
  ClickAt(kChatLabel);
  const QImage log = GrabWhen(
      kOverTable,
      [](const QImage& shot) {
        return Titled(shot) && Share(shot.copy(10, 20, 290, 60), DarkBlue) > 0.01;
      },
      10000);
  GrabScreen(QRect(0, 0, 1040, 796)).save(folder + "/chat_log.png");
  EXPECT_GT(Share(GrabScreen(kTitleStrip), Brown), 0.8)
      << "no chat log over the table; see chat_log.png";
  EXPECT_NE(log, closed);

  ClickAt(kTextPhrases);  // the log goes, the phrase window comes in its place
  const QImage textPhrases = GrabWhen(
      kOverTable, [&](const QImage& shot) { return Titled(shot) && shot != log; }, 10000);
  GrabScreen(QRect(0, 0, 1040, 796)).save(folder + "/chat_text_phrases.png");
  EXPECT_GT(Share(GrabScreen(kTitleStrip), Brown), 0.8)
      << "no phrase window; see chat_text_phrases.png";
  EXPECT_NE(textPhrases, log);
  ClickAt(kVoicePhrases);
  GrabWhen(
      kOverTable, [&](const QImage& shot) { return Titled(shot) && shot != textPhrases; }, 10000);
  GrabScreen(QRect(0, 0, 1040, 796)).save(folder + "/chat_voice_phrases.png");
  EXPECT_NE(GrabScreen(kOverTable), textPhrases);
  ClickAt(kVoicePhrases);
  GrabWhen(
      kOverTable, [&](const QImage& shot) { return shot == closed; }, 10000);
  EXPECT_EQ(GrabScreen(kOverTable), closed);

  CloseTableAndCheck(lobby, server);
}

// The left and opposite players' avatars, the third row of the phrase lists, and where the
// bubbles stand beside the seats (own, left, opposite, right) with the white middle of each.
const QPoint kLeftAvatar = OnTable(7 + 35, 15 + 31);
const QPoint kOppositeAvatar = OnTable(350 + 35, 15 + 31);
QPoint PhraseRow(int row) {
  return {8 + 307 + 80, 20 + 506 + 31 + 23 * (row - 1)};
}
struct BubbleArea {
  const char* seat;
  QRect middle;
};
const BubbleArea kBubbles[] = {
    {"own", QRect(100 + 20, 570 + 15, 130, 40)},
    {"left", QRect(70 + 40, 200 + 15, 130, 55)},
    {"opposite", QRect(410 + 20, 70 + 35, 160, 55)},
    {"right", QRect(760 + 20, 200 + 25, 140, 65)},
};
// The first lines of the chat log.
const QRect kLogLines(8 + 307 + 10, 20 + 506 + 20, 290, 60);

TEST(ChatProgram, ASeatedTableAddressesPlayersAndShowsTheirPhrasesInBubbles) {
  ASSERT_TRUE(MapKeysFor("你好"));
  StubServerProcess server("chat_seated.txt");
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X);
  lobby.Say("wait-window 30\nexpect 274 40\n");  // the table comes up once it is full
  ASSERT_TRUE(lobby.WaitFor("expected 274 arrived", 50000)) << lobby.output << server.Output();
  // The newcomers' avatars at the top; at the cue the stand-in seats them, which moves them
  // to their seats, and the seat-wind pick follows.
  ASSERT_TRUE(SeatedShown(GrabWhen(kTableWindowArea, SeatedShown, 30000)))
      << lobby.output << server.Output();
  const QRect topRow(8, 20, 1024, 100);
  const QImage newcomers = GrabSettled(topRow, 10000);
  server.Cue();
  GrabWhen(
      topRow, [&](const QImage& shot) { return shot != newcomers; }, 20000);
  GrabSettled(kTableWindowArea, 10000);

  ClickAt(kChatBox);
  ASSERT_TRUE(TypeText("你好"));
  ASSERT_TRUE(XDo({"key", "Return"}));
  ASSERT_TRUE(server.WaitForOutput("matched line 23", 10000)) << server.Output();
  QElapsedTimer sinceTheLine;
  sinceTheLine.start();

  ClickAt(kLeftAvatar);  // addresses the line and gives the box the keyboard
  ASSERT_TRUE(TypeText("hi"));
  // Enter sends one line in 800 ms: the next goes a second after the last one came.
  if (sinceTheLine.elapsed() < 1000) QThread::msleep(1000 - sinceTheLine.elapsed());
  ASSERT_TRUE(XDo({"key", "Return"}));
  ASSERT_TRUE(server.WaitForOutput("matched line 24", 10000)) << server.Output();

  // A text phrase to everybody at once (no lock on canned phrases), then a voice phrase to
  // the opposite player. A phrase is double-clicked once its window shows.
  const QImage beforePhrases = GrabScreen(kOverTable);
  ClickAt(kTextPhrases);
  const QImage textPhrases = GrabWhen(
      kOverTable, [&](const QImage& shot) { return Titled(shot) && shot != beforePhrases; }, 10000);
  DoubleClickAt(PhraseRow(3));
  ASSERT_TRUE(server.WaitForOutput("matched line 25", 10000)) << server.Output();
  ClickAt(kOppositeAvatar);
  ClickAt(kVoicePhrases);
  GrabWhen(
      kOverTable, [&](const QImage& shot) { return Titled(shot) && shot != textPhrases; }, 10000);
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  GrabScreen(QRect(0, 0, 1040, 796)).save(folder + "/chat_voice_phrases_seated.png");
  DoubleClickAt(PhraseRow(2));
  ASSERT_TRUE(server.WaitForOutput("matched line 26", 10000)) << server.Output();

  // The phrases come a packet a tick; their bubbles fade in and stay for some seconds.
  auto bubbled = [](const QImage& screen, const BubbleArea& bubble) {
    return Share(screen.copy(bubble.middle), White) > 0.6;
  };
  const QImage screen = GrabWhen(
      QRect(0, 0, 1040, 796),
      [&](const QImage& shot) {
        for (const BubbleArea& bubble : kBubbles)
          if (!bubbled(shot, bubble)) return false;
        return true;
      },
      15000);
  screen.save(folder + "/chat_bubbles.png");
  for (const BubbleArea& bubble : kBubbles)
    EXPECT_GT(Share(screen.copy(bubble.middle), White), 0.6)
        << "no bubble beside the " << bubble.seat << " seat; see chat_bubbles.png";

  ClickAt(kChatLabel);
  const QImage log = GrabWhen(
      QRect(0, 0, 1040, 796),
      [](const QImage& shot) { return Share(shot.copy(kLogLines), DarkBlue) > 0.03; }, 10000);
  log.save(folder + "/chat_log_seated.png");
  EXPECT_GT(Share(log.copy(kLogLines), DarkBlue), 0.03)
      << "no lines in the chat log; see chat_log_seated.png";
  CloseTableAndCheck(lobby, server);
}

}  // namespace
}  // namespace varlemo::e2e
