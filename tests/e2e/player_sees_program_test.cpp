// What a player sees of a hand on the real program, on an X server of its own (run under
// xvfb-run) against the stand-in server's hand mode: the wild tile on its panel once it is
// announced, the result sheet, and the next hand's side-bet prompt with the sheet gone after
// the ready countdown ran out. Screenshots are saved for people to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <QThread>
#include <regex>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// The table picture at (8, 20) of the window at the screen's corner, at full scale.
constexpr int kTableLeft = 8;
constexpr int kTableTop = 20;
// The wild-tile panel's tile.
const QRect kWildPanel(kTableLeft + 932, kTableTop + 169, 36, 56);
// The result board, centred over the table.
const QRect kResultBoard(kTableLeft + 192, kTableTop + 144, 640, 480);

// The share of the area's pixels whose colour passes the test.
double Share(const QImage& image, const QRect& area, bool (*counts)(QColor)) {
  int hits = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) hits += counts(QColor(image.pixel(x, y)));
  return static_cast<double>(hits) / (area.width() * area.height());
}
bool Brown(QColor c) {
  return c.red() > c.blue() + 40 && c.red() > c.green();
}

// The client at seat 2 lets every countdown run out: a robot wins at the eighth draw, the
// sheet shows, the ready countdown sends the ready and the next hand opens its prompt.
TEST(PlayerSees, TheWildTileTheSheetAndTheNextHandsPromptWithoutTheSheet) {
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "4",
                            "--win-draw", "8", "--robot-seconds", "0.2"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();

  // The program is behind the stand-in by the deal (a second face down, then the sort): when
  // the stand-in starts the hand, the panel has no wild tile yet.
  ASSERT_TRUE(server.WaitForOutput("send cmd=4 ", 60000)) << server.Output();
  const QImage beforeWild = GrabTableWindow();
  // The panel stays all hand.
  ASSERT_TRUE(server.WaitForOutput("send cmd=14 ", 60000)) << server.Output();
  const QImage wild = GrabWhen(
      kTableWindowArea,
      [&](const QImage& shot) { return ChangedShare(beforeWild, shot, kWildPanel) > 0.3; }, 20000);
  EXPECT_FALSE(SaveScreenshot(wild, "player_wild_tile").empty());
  EXPECT_GT(ChangedShare(beforeWild, wild, kWildPanel), 0.3);

  ASSERT_TRUE(server.WaitForOutput("send cmd=17 ", 120000)) << server.Output();
  const QImage sheet = SheetOnScreen(20000);
  EXPECT_FALSE(SaveScreenshot(sheet, "player_result_sheet").empty());

  // The countdown runs out after 15 s; the next hand starts with its wall and dice, then
  // the prompt waits four seconds for the bet.
  ASSERT_TRUE(server.WaitForOutput(std::regex(".*recv cmd=16 .*values=0,0,0,1.*"), 30000))
      << server.Output();
  ASSERT_TRUE(server.WaitForOutput(std::regex(".*hand 2: .*"), 10000)) << server.Output();
  const QImage prompt = GrabWhen(
      kTableWindowArea,
      [&](const QImage& shot) {
        return ChangedShare(sheet, shot, kResultBoard) > 0.5 && BetPromptShown(shot);
      },
      20000);
  EXPECT_FALSE(SaveScreenshot(prompt, "player_next_hand_prompt").empty());
  EXPECT_GT(ChangedShare(sheet, prompt, kResultBoard), 0.5);

  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
  ASSERT_TRUE(server.WaitFinished(15000)) << server.Output();
}

// A robot short of coins after the hand: the program names it, closes the link and shows the
// game-over notice over the table.
TEST(PlayerSees, ARobotShortOfCoinsEndsTheGameWithItsNotice) {
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "1",
                            "--win-draw", "6", "--robot-seconds", "0.2", "--coins-short-hand",
                            "1"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("lacks coins", 120000)) << server.Output();
  ASSERT_TRUE(server.WaitForOutput("the client closed the connection", 20000)) << server.Output();
  QRect notice;
  WaitUntil(
      [&] {
        notice = WindowRect("退出");
        return !notice.isEmpty() &&
               Share(GrabScreen(notice), notice.translated(-notice.topLeft()), Brown) > 0.5;
      },
      20000);
  EXPECT_FALSE(notice.isEmpty()) << "no game-over notice";
  EXPECT_FALSE(SaveScreenshot(GrabTableWindow(), "player_coins_short").empty());
  ASSERT_NO_FATAL_FAILURE(ExpectTheScenarioHeld(server, 15000));
  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
}

// At 800 x 600 the table fills the window at the screen's corner, at 0.78125 of its design.
QPoint Small(double designX, double designY) {
  return {static_cast<int>(designX * 0.78125), static_cast<int>(designY * 0.78125)};
}

// The command bar's buttons at the small size: a button the pointer crossed shows its normal
// look again once the pointer is over the bare table, and the phrase window opens with its
// phrases.
TEST(PlayerSees, AtTheSmallSizeTheHoverEndsOnTheTableAndThePhrasesShow) {
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "8",
                            "--robot-seconds", "0.6"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X,
                 {{"VARLEMO_SCREEN", "800x600"}});
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("send cmd=4 ", 60000)) << server.Output();
  ASSERT_TRUE(TableShown(20000, QRect(0, 0, 800, 600)));

  // The settings button: the chat button's blink gives it back its normal look anyway.
  const QRect settingsButton(Small(788, 699), Small(848, 729));
  const QImage normal = GrabSettled(settingsButton, 10000);
  ASSERT_TRUE(MoveTo(settingsButton.center()));
  const QImage hover = GrabWhen(
      settingsButton, [&](const QImage& shot) { return shot != normal; }, 10000);
  EXPECT_NE(hover, normal);
  // Up over the bare middle of the table, as a hand crosses it.
  for (int y = settingsButton.center().y() - 40; y >= 250; y -= 40) {
    XDo({"mousemove", "120", QString::number(y)});
    QThread::msleep(30);
  }
  GrabWhen(
      settingsButton, [&](const QImage& shot) { return shot == normal; }, 10000);
  EXPECT_EQ(GrabScreen(settingsButton), normal);
  EXPECT_FALSE(SaveScreenshot(GrabScreen(QRect(0, 0, 800, 600)), "small_after_hover").empty());

  // 文字短语: the phrase window, its list light under the lines.
  const QRect phraseList(185, 378, 290, 150);
  ClickAt(Small(624 + 28, 664 + 6));
  const QImage phrases = GrabWhen(
      QRect(0, 0, 800, 600),
      [&](const QImage& shot) {
        return Share(shot, phraseList, [](QColor c) { return c.green() > 200 && c.blue() > 200; }) >
               0.5;
      },
      10000);
  EXPECT_FALSE(SaveScreenshot(phrases, "small_text_phrases").empty());

  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
  server.WaitFinished(15000);
}

}  // namespace
}  // namespace varlemo::e2e
