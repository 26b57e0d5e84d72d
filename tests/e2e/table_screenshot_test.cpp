// Screenshots of the real table program on an X server (run under xvfb-run): the table as the
// lobby's command line opens it, at 1280 x 1024 with the skinned frame and at 800 x 600 at
// the reduced scale. The pictures are saved for people to look at; the test checks that the
// table background, the wall area and the command buttons show something.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <map>

#include "display_lobby.h"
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

// How a region looks: the spread of its grey levels and the share of its commonest colour.
struct Look {
  double deviation = 0;
  double commonest = 1;
  bool Blank() const { return deviation < 3 || commonest > 0.5; }
};

Look LookOf(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  double sum = 0, squares = 0;
  int n = 0, most = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      const double grey = qGray(pixel);
      sum += grey;
      squares += grey * grey;
      most = std::max(most, ++counts[pixel]);
      ++n;
    }
  }
  if (n == 0) return {};
  const double mean = sum / n;
  return {std::sqrt(std::max(squares / n - mean * mean, 0.0)), static_cast<double>(most) / n};
}

struct Screen {
  const char* name;
  const char* pretend;  // VARLEMO_SCREEN for the program, or empty for the real screen
  QSize window;         // the table window, at the top-left corner of the screen
  QPoint table;         // where the table picture starts in it
  double scale;
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

class TableScreenshot : public ::testing::TestWithParam<Screen> {};

TEST_P(TableScreenshot, TheTableIsDrawn) {
  const Screen& screen = GetParam();
  StubServerProcess server("table_program.txt");
  std::map<QString, QString> pretend;
  if (*screen.pretend) pretend["VARLEMO_SCREEN"] = screen.pretend;
  DisplayLobby lobby({"--server-port", QString::number(server.Port()), "--password", "pa55-word"},
                     pretend);
  lobby.Say("wait-window 30\nexpect 771 30\n");
  ASSERT_TRUE(lobby.WaitFor("expected 771 arrived", 40000)) << lobby.output;

  // The window is drawn a little after it appears; look until every region shows.
  QScreen* display = QGuiApplication::primaryScreen();
  ASSERT_NE(display, nullptr);
  QImage shot;
  std::vector<std::pair<std::string, Look>> looks;
  QElapsedTimer clock;
  clock.start();
  bool drawn = false;
  while (!drawn && clock.elapsed() < 15000) {
    QThread::msleep(250);
    shot = display->grabWindow(0, 0, 0, screen.window.width(), screen.window.height()).toImage();
    ASSERT_EQ(shot.size(), screen.window);
    looks.clear();
    drawn = true;
    for (const DesignRect& r : kRegions) {
      const QRect area(screen.table.x() + static_cast<int>(r.left * screen.scale),
                       screen.table.y() + static_cast<int>(r.top * screen.scale),
                       static_cast<int>(r.width * screen.scale),
                       static_cast<int>(r.height * screen.scale));
      looks.emplace_back(r.name, LookOf(shot, area));
      drawn = drawn && !looks.back().second.Blank();
    }
  }
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/table_" + screen.name + ".png";
  ASSERT_TRUE(shot.save(path)) << path.toStdString();
  for (const auto& [name, look] : looks) {
    EXPECT_FALSE(look.Blank()) << name << ": grey deviation " << look.deviation
                               << ", commonest colour " << look.commonest << " ("
                               << path.toStdString() << ")";
  }

  lobby.Say("post 16 0 0\nwait-exit 20\n");
  lobby.process.closeWriteChannel();
  ASSERT_TRUE(lobby.WaitFor("client ended with status 0", 30000)) << lobby.output;
  EXPECT_TRUE(server.WaitFinished(10000)) << server.Output();
  EXPECT_EQ(server.ExitCode(), 0) << server.Output();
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
