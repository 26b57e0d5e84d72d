// Screenshots of the real table program on an X server (run under xvfb-run): the table as the
// lobby's command line opens it, at 1280 x 1024 with the skinned frame and at 800 x 600 at
// the reduced scale, with a chat line from the server in the status lines. The pictures are
// saved for people to look at; the test checks that the table background, the wall area and
// the command buttons show something, and that the chat line came into the status lines. Once
// more after the server closed in the middle of a frame and the lobby had the table join again.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cmath>
#include <map>

#include "lobby_run.h"
#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

// A rectangle of the 1024 x 768 table design, in its pixels.
struct DesignRect {
  const char* name;
  double left, top, width, height;
};

// Places on the table that are never blank once it is drawn: the felt beside the wall, the
// wall area in the middle and the eight command buttons.
constexpr DesignRect kRegions[] = {
    {"table background", 20, 300, 60, 150},
    {"wall area", 178, 192, 600, 310},
    {"command buttons", 648, 699, 270, 62},
};
// The insides of the two status lines under the table.
constexpr DesignRect kStatusLines[] = {
    {"first status line", 316, 699, 270, 8},
    {"second status line", 316, 712, 270, 8},
};

// How a region looks: the spread of its grey levels, the share of its commonest colour and
// the share of pixels far from that colour (the ink of a text).
struct Look {
  double deviation = 0;
  double commonest = 1;
  double ink = 0;
  bool Blank() const { return deviation < 3 || commonest > 0.5; }
};

// Pixels whose grey levels lie this far apart differ to the eye.
constexpr int kVisibleGreyStep = 48;

Look LookOf(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  double sum = 0, squares = 0;
  int n = 0, most = 0;
  QRgb ground = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const double grey = qGray(pixel);
      sum += grey;
      squares += grey * grey;
      if (++counts[pixel] > most) {
        most = counts[pixel];
        ground = pixel;
      }
      ++n;
    }
  }
  if (n == 0) return {};
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      ink += std::abs(qGray(image.pixel(x, y)) - qGray(ground)) > kVisibleGreyStep;
  const double mean = sum / n;
  return {std::sqrt(std::max(squares / n - mean * mean, 0.0)), static_cast<double>(most) / n,
          static_cast<double>(ink) / n};
}

// The share of the area's pixels that differ to the eye between two pictures.
double Changed(const QImage& before, const QImage& after, const QRect& area) {
  int changed = 0, n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x, ++n)
      changed += std::abs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > kVisibleGreyStep;
  return n == 0 ? 0 : static_cast<double>(changed) / n;
}

struct Screen {
  const char* name;
  const char* pretend;  // VARLEMO_SCREEN for the program, or empty for the real screen
  QSize window;         // the table window, at the top-left corner of the screen
  QPoint table;         // where the table picture starts in it
  double scale;

  QRect Area(const DesignRect& r) const {
    return QRect(table.x() + static_cast<int>(r.left * scale),
                 table.y() + static_cast<int>(r.top * scale), static_cast<int>(r.width * scale),
                 static_cast<int>(r.height * scale));
  }
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

QImage Shot(const Screen& screen) {
  QScreen* display = QGuiApplication::primaryScreen();
  if (!display) return {};
  return display->grabWindow(0, 0, 0, screen.window.width(), screen.window.height()).toImage();
}

// The program logged in to the stand-in server (its scenario sends a chat line some seconds
// after the lobby's commands have ended with `ready` in its output): the table is drawn, the
// chat line comes into the status lines and the picture is saved under `name`.
void ExpectTheChatInTheStatusLines(const Screen& screen, const std::string& serverScenario,
                                   const std::string& lobbyCommands, const std::string& ready,
                                   size_t readyTimes, const std::string& name) {
  StubServerProcess server(serverScenario);
  std::map<QString, QString> pretend;
  if (*screen.pretend) pretend["VARLEMO_SCREEN"] = screen.pretend;
  LobbyRun lobby({"--server-port", QString::number(server.Port()), "--password", "pa55-word"}, "",
                 LobbyRun::Display::X, pretend);
  lobby.Say(lobbyCommands);
  ASSERT_TRUE(lobby.WaitFor(ready, 60000, readyTimes)) << lobby.output;
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);

  // The window is drawn a little after it appears; look until every region shows. The status
  // lines hold what start-up wrote there.
  QImage before;
  std::vector<std::pair<const DesignRect*, Look>> looks;
  QElapsedTimer clock;
  clock.start();
  bool drawn = false;
  while (!drawn && clock.elapsed() < 15000) {
    QThread::msleep(250);
    before = Shot(screen);
    ASSERT_EQ(before.size(), screen.window);
    looks.clear();
    drawn = true;
    for (const DesignRect& r : kRegions) {
      looks.emplace_back(&r, LookOf(before, screen.Area(r)));
      drawn = drawn && !looks.back().second.Blank();
    }
  }
  for (const auto& [region, look] : looks) {
    EXPECT_FALSE(look.Blank()) << region->name << ": grey deviation " << look.deviation
                               << ", commonest colour " << look.commonest;
  }

  // The chat line comes some seconds after the login: the second line takes it and the text
  // it held moves up into the first.
  QImage after = before;
  clock.restart();
  auto bothChanged = [&] {
    for (const DesignRect& line : kStatusLines)
      if (Changed(before, after, screen.Area(line)) < 0.02) return false;
    return true;
  };
  while (!bothChanged() && clock.elapsed() < 15000) {
    QThread::msleep(250);
    after = Shot(screen);
  }
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/" + QString::fromStdString(name) + ".png";
  ASSERT_TRUE(after.save(path)) << path.toStdString();
  for (const DesignRect& line : kStatusLines) {
    const QRect area = screen.Area(line);
    EXPECT_GE(Changed(before, after, area), 0.02) << line.name << " (" << path.toStdString() << ")";
    EXPECT_GE(LookOf(after, area).ink, 0.03) << line.name << " (" << path.toStdString() << ")";
  }

  lobby.Say("post 16 0 0\nwait-exit 20\n");
  lobby.EndInput();
  ASSERT_TRUE(lobby.WaitFor("client ended with status 0", 30000)) << lobby.output;
  EXPECT_TRUE(server.WaitFinished(10000)) << server.Output();
  EXPECT_EQ(server.ExitCode(), 0) << server.Output();
}

class TableScreenshot : public ::testing::TestWithParam<Screen> {};

TEST_P(TableScreenshot, TheTableIsDrawnAndTheStatusLinesShowTheChat) {
  const Screen& screen = GetParam();
  ExpectTheChatInTheStatusLines(screen, "table_screenshot.txt", "wait-window 30\nexpect 771 30\n",
                                "expected 771 arrived", 1, std::string("table_") + screen.name);
}

// The server closes in the middle of a frame and the lobby asks the table to join again: the
// new login reaches the server whole (its scenario checks it) and the chat line after it
// shows, so the new connection's frames were read from their first byte.
TEST(TableAfterRejoin, TheFramesOfTheNewConnectionAreReadAsSent) {
  const Screen screen{"1280x1024", "", {1040, 796}, {8, 20}, 1.0};
  ExpectTheChatInTheStatusLines(screen, "close_mid_frame.txt",
                                "wait-window 30\nexpect 771 30\nwait 2\njoin\nexpect 771 30\n",
                                "expected 771 arrived", 2, "table_after_rejoin_1280x1024");
}

INSTANTIATE_TEST_SUITE_P(Screens, TableScreenshot,
                         ::testing::Values(Screen{"1280x1024", "", {1040, 796}, {8, 20}, 1.0},
                                           Screen{
                                               "800x600", "800x600", {800, 600}, {0, 0}, 0.78125}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varlemo::e2e

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
