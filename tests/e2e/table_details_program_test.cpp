// Details a player sees on the real program, on an X server of its own (run under xvfb-run):
// another seat's chi bubble reads 吃, the wild tile stays whole while the turn clock shows at
// both screen sizes, the chat log shows long Latin and Chinese lines to their ends, and a
// sheet opened from the command bar has no focus frame. Screenshots are saved for people to
// look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <cstdlib>
#include <map>
#include <regex>

#include "generated_pictures.h"
#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// The relative position (1 left, 2 opposite, 3 right) of a seat bit seen from seat bit 4.
int SeenFromSeatTwo(int seatBit) {
  const int index = seatBit == 1 ? 0 : seatBit == 2 ? 1 : seatBit == 4 ? 2 : 3;
  return (index - 2 + 4) % 4;
}

// The claim bubbles beside the left, opposite and right seats, 80 x 80 on the table.
QRect BubbleOnScreen(int v) {
  const QPoint places[] = {OnTable(8, 280), OnTable(406, 112), OnTable(866, 280)};
  return QRect(places[v - 1], QSize(80, 80));
}

// A robot claims chi: the bubble beside it shows the chi bubble, not a word it held before
// (the side-bet bubbles 拉庄 and 蹲庄, the flower bubble 补花).
TEST(TableDetails, ARobotsChiShowsTheChiBubble) {
  StubServerProcess server({"--hands", "1", "--seed", "31", "--seat", "2", "--turn-seconds", "1",
                            "--win-draw", "16", "--robot-seconds", "1", "--lively-robots", "1"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  const std::regex chi(".*send cmd=7 \\w* ?seat=(1|2|8) aux=\\d+ values=4,.*");
  ASSERT_TRUE(server.WaitForOutput(chi, 120000)) << server.Output();
  std::smatch claim;
  const std::string out = server.Output();
  ASSERT_TRUE(std::regex_search(out, claim,
                                std::regex("send cmd=7 \\w* ?seat=(1|2|8) aux=\\d+ values=4,")));
  const int v = SeenFromSeatTwo(std::stoi(claim[1]));
  const auto differs = [&](const QImage& bubble, int id) {
    return Difference(bubble, GeneratedPicture(QString("gif/%1.png").arg(id + v - 1)));
  };
  // The bubble comes once the program has taken the claim.
  const QImage bubble = GrabWhen(
      BubbleOnScreen(v), [&](const QImage& shot) { return differs(shot, 429) < 30; }, 20000);
  const QImage shot = GrabTableWindow();
  const std::string path = SaveScreenshot(shot, "details_robot_chi_bubble");
  EXPECT_FALSE(path.empty());

  EXPECT_FALSE(SaveScreenshot(bubble, "details_robot_chi_bubble_close").empty());
  const double chiBubble = differs(bubble, 429);
  for (int other : {435, 438, 441, 444, 447, 453, 456})
    EXPECT_LT(chiBubble, differs(bubble, other))
        << other << " beside seat " << v << "; see " << path;
  EXPECT_LT(chiBubble, 30) << path;
  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
  server.WaitFinished(15000);
}

// Where the wild tile and the countdown plate stand on the screen at a screen size.
struct ClockSize {
  const char* name;
  const char* screen;  // VARLEMO_SCREEN, empty for the whole screen
  QRect window;        // the table window's area on the screen
  QRect wildTile;
  QRect plate;  // where a plate may stand, under the tile or over its foot
};

void PrintTo(const ClockSize& c, std::ostream* out) {
  *out << c.name;
}

class WildTileBesideTheClock : public ::testing::TestWithParam<ClockSize> {};

// Through the hand's turns the clock comes and goes under the wild-tile panel; the tile looks
// the same in every shot.
TEST_P(WildTileBesideTheClock, TheTileStaysWholeWhileTheClockShows) {
  const ClockSize c = GetParam();
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "3",
                            "--win-draw", "10", "--robot-seconds", "0.4"});
  std::map<QString, QString> environment;
  if (*c.screen) environment["VARLEMO_SCREEN"] = c.screen;
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X, environment);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("send cmd=14 ", 60000)) << server.Output();
  // After the deal, face down and then sorted, the wild tile shows on its panel.
  GrabWhen(
      c.wildTile, [](const QImage& tile) { return FaceShare(tile, tile.rect()) > 0.3; }, 20000);
  GrabSettled(c.wildTile, 10000);

  const QImage platePicture = GeneratedPicture("design/countdown_plate.png");
  std::vector<QImage> shots;
  for (int i = 0; i < 60 && !server.WaitForOutput("send cmd=17 ", 1); ++i) {
    shots.push_back(GrabScreen(c.window));
    QThread::msleep(250);
  }
  ASSERT_GT(shots.size(), 10u);
  // The shot whose plate area looks most like the plate, and one without the plate.
  size_t withClock = 0;
  double best = 1e9;
  for (size_t i = 0; i < shots.size(); ++i) {
    const QImage plateArea =
        shots[i].copy(c.plate.left(), c.plate.bottom() - c.plate.height() * 4 / 5, c.plate.width(),
                      c.plate.height() * 4 / 5);
    const double d = Difference(plateArea, platePicture);
    if (d < best) best = d, withClock = i;
  }
  const std::string path =
      SaveScreenshot(shots[withClock], QString("details_wild_tile_clock_%1").arg(c.name));
  EXPECT_FALSE(path.empty());
  bool clockCameAndWent = false;
  for (const QImage& shot : shots) {
    clockCameAndWent = clockCameAndWent || ChangedShare(shot, shots[withClock], c.plate) > 0.3;
    EXPECT_EQ(ChangedShare(shot, shots[withClock], c.wildTile), 0.0) << "see " << path;
  }
  EXPECT_TRUE(clockCameAndWent) << path;
  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
  server.WaitFinished(15000);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WildTileBesideTheClock,
    ::testing::Values(ClockSize{"1280x1024", "", QRect(0, 0, 1040, 796), QRect(940, 189, 36, 56),
                                QRect(920, 235, 81, 48)},
                      ClockSize{"800x600", "800x600", QRect(0, 0, 800, 600),
                                QRect(733, 145, 36, 56), QRect(712, 191, 64, 40)}));

// The chat log, opened from the chat bar, over the table at 0.3 of its width and 0.66 of its
// height; its list of lines beside the scroll bar.
const QPoint kChatLabel = OnTable(594 + 12, 694 + 16);
const QRect kChatLog(8 + 307, 20 + 506, 320, 180);

// The dark blue text in the last tenth of the chat log's list, left of the scroll bar.
int InkNearTheEnd(const QImage& log) {
  int ink = 0;
  for (int y = 20; y < 175; ++y)
    for (int x = 260; x < 300; ++x) {
      const QRgb p = log.pixel(x, y);
      ink += qBlue(p) > 120 && qRed(p) < 90 && qGreen(p) < 90;
    }
  return ink;
}

TEST(TableDetails, TheChatLogShowsLongLatinAndChineseLinesWhole) {
  StubServerProcess server("chat_log_lines.txt");
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("matched line 5", 30000)) << server.Output();
  ASSERT_TRUE(server.WaitForOutput(std::regex("([\\s\\S]*send cmd=19 ){5}"), 10000))
      << server.Output();
  ASSERT_TRUE(TableShown(20000));
  ClickAt(kChatLabel);
  const QImage log = GrabWhen(
      kChatLog, [](const QImage& shot) { return InkNearTheEnd(shot) > 40; }, 10000);
  const std::string path = SaveScreenshot(log, "details_chat_log_lines");
  EXPECT_FALSE(path.empty());
  EXPECT_FALSE(SaveScreenshot(GrabTableWindow(), "details_chat_log_table").empty());
  // Dark blue text reaches the last tenth of the list, left of the scroll bar.
  EXPECT_GT(InkNearTheEnd(log), 40) << path;
  CloseTableAndCheck(lobby, server);
}

// The rows of a result sheet's list at which a line crosses nearly the whole list: a focus
// frame's edges. The text of the first rows never draws such a line.
int FrameLines(const QImage& list) {
  const QRgb background = list.pixel(list.width() - 3, list.height() - 3);
  int lines = 0;
  for (int y = 0; y < list.height(); ++y) {
    int marked = 0;
    for (int x = 0; x < list.width(); ++x) marked += list.pixel(x, y) != background;
    lines += marked > list.width() * 8 / 10;
  }
  return lines;
}

// Three hands end at a seated table; the score button opens the last hand's sheet, with no
// focus frame on its first rows.
TEST(TableDetails, ASheetOpenedFromTheScoreButtonHasNoFocusFrame) {
  StubServerProcess server("windows_boards.txt");
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X);
  lobby.Say("wait-window 30\n");
  ASSERT_TRUE(server.WaitForOutput("payload=cdf5cee5", 30000)) << server.Output();  // seated
  // The third hand's last result row, the right player's.
  const std::string lastRow = "send cmd=17 CmdHandResult seat=8 ";
  ASSERT_TRUE(server.WaitForOutput(std::regex("([\\s\\S]*" + lastRow + "){3}"), 60000))
      << server.Output();
  SheetOnScreen(20000);
  const QRect atHandEnd = WindowRect("战绩板");
  ASSERT_FALSE(atHandEnd.isEmpty());
  const QImage handEnd = GrabScreen(atHandEnd);
  EXPECT_FALSE(SaveScreenshot(handEnd, "details_sheet_at_hand_end").empty());
  ClickAt(OnTable(100, 400));  // the bare table hides it
  WaitUntil([] { return WindowRect("战绩板").isEmpty(); }, 10000);
  ClickAt(OnTable(648 + 30, 731 + 15));  // 战绩
  SheetOnScreen(10000);
  const QRect sheet = WindowRect("战绩板");
  ASSERT_FALSE(sheet.isEmpty());
  const QImage opened = GrabScreen(sheet);
  const std::string path = SaveScreenshot(opened, "details_sheet_from_score_button");
  EXPECT_FALSE(path.empty());
  // The first rows of the four seats' result lists, 84 pixels down, each about 150 wide.
  for (int left : {6, 162, 322, 485}) {
    const QRect firstRows(left + 2, 84 + 1, 145, 24);
    EXPECT_EQ(FrameLines(opened.copy(firstRows)), 0) << left << " see " << path;
    EXPECT_EQ(FrameLines(handEnd.copy(firstRows)), 0) << left;
  }
  CloseTableAndCheck(lobby, server);
}

}  // namespace
}  // namespace varlemo::e2e
