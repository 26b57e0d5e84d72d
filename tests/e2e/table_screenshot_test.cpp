// Screenshots of the real table program on an X server (run under xvfb-run): the table as the
// lobby's command line opens it, at 1280 x 1024 with the skinned frame and at 800 x 600 at
// the reduced scale, with a chat line from the server in the status lines, and again at the end
// of a hand. The pictures are saved for people to look at; the test checks that the table
// background, the wall area and the command buttons show something, that the chat line came
// into the status lines, and that the end of a hand fills them and shows the countdown. The
// table once the server has seated its players is saved too, a hand being played, and the
// table after the server closed in the middle of a frame and the lobby had it join again, and
// a table in play rebuilt from the server's reports, as a watcher sees it and after a
// reconnect.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "lobby_run.h"
#include "run_end.h"
#include "screen_compare.h"
#include "stub_server_process.h"
#include "x_screen.h"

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

// The program at full size on the X server, started against the scenario's server; `up` once
// its table window is there.
struct FullSizeRun {
  explicit FullSizeRun(const std::string& scenario, const QStringList& moreOptions = {})
      : server(scenario),
        lobby(ServerOptions(server.Port()) + moreOptions, "", LobbyRun::Display::X) {
    lobby.Say("wait-window 30\nexpect 771 30\n");
    up = lobby.WaitFor("expected 771 arrived", 40000) && QGuiApplication::primaryScreen();
  }
  QImage Shot() const {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, 0, 0, screen.window.width(), screen.window.height())
        .toImage();
  }

  const Screen screen{"full size", "", {1040, 796}, {8, 20}, 1.0};
  StubServerProcess server;
  LobbyRun lobby;
  bool up = false;
};

class TableScreenshot : public ::testing::TestWithParam<Screen> {
 protected:
  QImage Shot() {
    QScreen* display = QGuiApplication::primaryScreen();
    if (!display) return {};
    const Screen& screen = GetParam();
    return display->grabWindow(0, 0, 0, screen.window.width(), screen.window.height()).toImage();
  }

  // Starts the program through the stand-in lobby against the scenario's server, on this
  // screen, and waits for its table window and the lobby's online message.
  std::unique_ptr<LobbyRun> Start(const StubServerProcess& server) {
    const Screen& screen = GetParam();
    std::map<QString, QString> pretend;
    if (*screen.pretend) pretend["VARLEMO_SCREEN"] = screen.pretend;
    auto lobby = std::make_unique<LobbyRun>(ServerOptions(server.Port(), "pa55-word"), "",
                                            LobbyRun::Display::X, pretend);
    lobby->Say("wait-window 30\nexpect 771 30\n");
    EXPECT_TRUE(lobby->WaitFor("expected 771 arrived", 40000)) << lobby->output;
    EXPECT_NE(QGuiApplication::primaryScreen(), nullptr);
    return lobby;
  }

  // The window is drawn a little after it appears: the first picture in which every region
  // shows, and how each region looked in it.
  QImage Drawn(std::vector<std::pair<const DesignRect*, Look>>& looks) {
    const Screen& screen = GetParam();
    QImage shot;
    WaitUntil(
        [&] {
          shot = Shot();
          looks.clear();
          bool drawn = shot.size() == screen.window;
          for (const DesignRect& r : kRegions) {
            looks.emplace_back(&r, LookOf(shot, screen.Area(r)));
            drawn = drawn && !looks.back().second.Blank();
          }
          return drawn;
        },
        15000);
    return shot;
  }

  // Saves the picture for people to look at; its path.
  std::string Save(const QImage& shot, const QString& name) {
    const QString folder = VARLEMO_SCREENSHOT_DIR;
    EXPECT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/" + name + "_" + GetParam().name + ".png";
    EXPECT_TRUE(shot.save(path)) << path.toStdString();
    return path.toStdString();
  }

  // Both status lines took a new text since `before`.
  void ExpectNewStatusLines(const QImage& before, const QImage& after, const std::string& path) {
    for (const DesignRect& line : kStatusLines) {
      const QRect area = GetParam().Area(line);
      EXPECT_GE(Changed(before, after, area), 0.02) << line.name << " (" << path << ")";
      EXPECT_GE(LookOf(after, area).ink, 0.03) << line.name << " (" << path << ")";
    }
  }

  // The chat line comes once the test has its picture `before` (the server's cue): the second
  // line takes it and the text it held moves up into the first. The first picture in which
  // both lines changed.
  QImage ChatShown(StubServerProcess& server, const QImage& before) {
    server.Cue();
    const Screen& screen = GetParam();
    auto bothChanged = [&](const QImage& after) {
      for (const DesignRect& line : kStatusLines)
        if (Changed(before, after, screen.Area(line)) < 0.02) return false;
      return true;
    };
    return ShootUntil(
        before, [this] { return Shot(); }, bothChanged, 15000);
  }
};

TEST_P(TableScreenshot, TheTableIsDrawnAndTheStatusLinesShowTheChat) {
  const Screen& screen = GetParam();
  StubServerProcess server("table_screenshot.txt");
  const std::unique_ptr<LobbyRun> lobby = Start(server);
  ASSERT_FALSE(HasFailure());

  // The status lines hold what start-up wrote there.
  std::vector<std::pair<const DesignRect*, Look>> looks;
  const QImage before = Drawn(looks);
  ASSERT_EQ(before.size(), screen.window);
  for (const auto& [region, look] : looks) {
    EXPECT_FALSE(look.Blank()) << region->name << ": grey deviation " << look.deviation
                               << ", commonest colour " << look.commonest;
  }

  const QImage after = ChatShown(server, before);
  ExpectNewStatusLines(before, after, Save(after, "table"));
  CloseTableAndCheck(*lobby, server);
}

// The end of a hand on the table: after the settlements and the result rows, the status lines
// ask the player to continue and the countdown plate under the wild-tile panel shows fifteen
// seconds; the winner's coins are booked once.
TEST_P(TableScreenshot, TheEndOfAHandAsksToContinueAndCountsDown) {
  const Screen& screen = GetParam();
  StubServerProcess server("end_of_hand.txt");
  const std::unique_ptr<LobbyRun> lobby = Start(server);
  ASSERT_FALSE(HasFailure());

  // The table as it is drawn before the results come (the scenario waits for the cue).
  std::vector<std::pair<const DesignRect*, Look>> looks;
  const QImage before = Drawn(looks);
  server.Cue();
  // The plate hangs under the wild-tile panel's tile, 115 pixels under the panel's top at
  // both scales.
  const QRect plate(screen.table.x() + static_cast<int>(912 * screen.scale),
                    screen.table.y() + static_cast<int>(110 * screen.scale) + 115,
                    static_cast<int>(81 * screen.scale), static_cast<int>(38 * screen.scale));
  auto shown = [&](const QImage& shot) {
    if (Changed(before, shot, plate) < 0.05) return false;
    for (const DesignRect& line : kStatusLines)
      if (Changed(before, shot, screen.Area(line)) < 0.02) return false;
    return true;
  };
  const QImage shot = ShootUntil(
      before, [this] { return Shot(); }, shown, 20000);
  const std::string path = Save(shot, "end_of_hand");
  EXPECT_GE(Changed(before, shot, plate), 0.05) << "countdown plate (" << path << ")";
  EXPECT_FALSE(LookOf(shot, plate).Blank()) << "countdown plate (" << path << ")";
  ExpectNewStatusLines(before, shot, path);
  CloseTableAndCheck(*lobby, server);
}

// The server closes in the middle of a frame and the lobby asks the table to join again: the
// new login reaches the server whole (its scenario checks it) and the chat line after it
// shows, so the new connection's frames were read from their first byte.
class TableAfterRejoin : public TableScreenshot {};

TEST_P(TableAfterRejoin, TheFramesOfTheNewConnectionAreReadAsSent) {
  StubServerProcess server("close_mid_frame.txt");
  const std::unique_ptr<LobbyRun> lobby = Start(server);
  ASSERT_FALSE(HasFailure());
  lobby->Say("wait 2\njoin\nexpect 771 30\n");
  ASSERT_TRUE(lobby->WaitFor("expected 771 arrived", 40000, 2)) << lobby->output;

  std::vector<std::pair<const DesignRect*, Look>> looks;
  const QImage before = Drawn(looks);
  ASSERT_EQ(before.size(), GetParam().window);
  const QImage after = ChatShown(server, before);
  ExpectNewStatusLines(before, after, Save(after, "table_after_rejoin"));
  CloseTableAndCheck(*lobby, server);
}

// The table filled by the server: the three other players' avatars and names at the top, the
// own ones at the bottom, ready marks and the compass turned to the own seat.
TEST(SeatedTableScreenshot, ThePlayersAppearOnTheTable) {
  FullSizeRun run("seating_server.txt");
  ASSERT_TRUE(run.up) << run.lobby.output;
  const Screen& screen = run.screen;
  LobbyRun& lobby = run.lobby;
  // The table before the profiles, which come five seconds after the login.
  ASSERT_TRUE(TableShown(10000)) << lobby.output;
  const QImage empty = run.Shot();

  // The profiles come five seconds after the login, the seating a second later; the seat-wind
  // pick takes another second.
  lobby.Say("expect 274 30\n");
  ASSERT_TRUE(lobby.WaitFor("expected 274 arrived", 40000)) << lobby.output;
  constexpr DesignRect kPlayers[] = {
      {"left player's avatar and name", 7, 15, 230, 62},
      {"opposite player's avatar and name", 350, 15, 230, 62},
      {"right player's avatar and name", 693, 15, 230, 62},
      {"own name, coins and title", 181, 700, 100, 60},
      {"compass", 6, 110, 80, 80},
  };
  auto allChanged = [&](const QImage& seated) {
    for (const DesignRect& r : kPlayers)
      if (Changed(empty, seated, screen.Area(r)) < 0.05) return false;
    return true;
  };
  const QImage seated = ShootUntil(
      empty, [&run] { return run.Shot(); }, allChanged, 15000);
  const std::string path = SaveScreenshot(seated, "table_seated");
  ASSERT_FALSE(path.empty());
  for (const DesignRect& r : kPlayers)
    EXPECT_GE(Changed(empty, seated, screen.Area(r)), 0.05) << r.name << " (" << path << ")";
  CloseTableAndCheck(lobby, run.server, "forceoff\nwait 1.5\n");
}

// A hand on the table: the own fourteen tiles face up along the bottom after the deal and the
// draws (one of them discarded by the timed-out offer), and the opposite seat's peng laid
// face up beside its wall.
TEST(HandScreenshot, TheOwnTilesFaceUpAndAnotherSeatsPeng) {
  FullSizeRun run("hand_flow.txt");
  ASSERT_TRUE(run.up) << run.lobby.output;
  ASSERT_TRUE(TableShown(10000)) << run.lobby.output;
  const QImage seated = run.Shot();

  // The scenario's last frame is a discard of the left seat; the table settles a moment after,
  // with the own tiles and the peng laid out.
  ASSERT_TRUE(run.server.WaitForOutput("send cmd=2 CmdDiscard seat=1 ", 60000))
      << run.server.Output();
  constexpr DesignRect kHand[] = {
      {"own tiles", 215, 570, 615, 65},
      {"opposite seat's peng", 706, 124, 100, 34},
  };
  GrabWhen(
      kTableWindowArea,
      [&](const QImage& shot) {
        for (const DesignRect& r : kHand) {
          const QRect area = run.screen.Area(r);
          if (Changed(seated, shot, area) < 0.2 || LookOf(shot, area).ink < 0.05) return false;
        }
        return true;
      },
      20000);
  const QImage hand = GrabSettled(kTableWindowArea, 10000);
  const std::string path = SaveScreenshot(hand, "table_hand");
  ASSERT_FALSE(path.empty());
  for (const DesignRect& r : kHand) {
    const QRect area = run.screen.Area(r);
    EXPECT_GE(Changed(seated, hand, area), 0.2) << r.name << " (" << path << ")";
    EXPECT_GE(LookOf(hand, area).ink, 0.05) << r.name << " (" << path << ")";
  }
  CloseTableAndCheck(run.lobby, run.server);
}

// A table in play rebuilt from the server's reports: every seat's concealed tiles stand as
// backs, the own ones too, and the rivers and the rest of the wall lie face down. Waits for
// the own hand line and the middle of the table to change from `before`; the picture.
QImage RebuiltTable(const FullSizeRun& run, const QImage& before, const QString& name) {
  constexpr DesignRect kOwnHand{"own hand", 211, 564, 624, 78};
  constexpr DesignRect kMiddle{"wall and rivers", 178, 192, 600, 310};
  auto rebuilt = [&](const QImage& shot) {
    return Changed(before, shot, run.screen.Area(kOwnHand)) > 0.2 &&
           Changed(before, shot, run.screen.Area(kMiddle)) > 0.05;
  };
  // The table settles a moment after it first shows the change.
  ShootUntil(
      before, [&run] { return run.Shot(); }, rebuilt, 30000);
  GrabSettled(kTableWindowArea, 10000);
  const QImage shot = run.Shot();
  const std::string path = SaveScreenshot(shot, name);
  EXPECT_FALSE(path.empty());
  for (const DesignRect& r : {kOwnHand, kMiddle})
    EXPECT_GE(LookOf(shot, run.screen.Area(r)).ink, 0.05) << r.name << " (" << path << ")";
  EXPECT_TRUE(rebuilt(shot)) << path;
  return shot;
}

// A watcher (five fields and the watched player's id) takes the table state, the four
// players' information and the four seat tiles reports: the table is rebuilt around the
// watched player, and the watcher stays connected, its keep-alives going on until the lobby
// closes the window. The watching window stays minimised, which an X server without a window
// manager shows all the same.
TEST(RestoredTableScreenshot, AWatcherSeesTheTableRebuiltAndStaysConnected) {
  FullSizeRun run("watch_restore.txt", {"--watch", "1002"});
  ASSERT_TRUE(run.up) << run.lobby.output;
  // The reports come once the test has its picture of the empty table.
  ASSERT_TRUE(TableShown(10000)) << run.lobby.output;
  const QImage empty = GrabSettled(kTableWindowArea, 10000);
  run.server.Cue();
  RebuiltTable(run, empty, "restored_watched_table");
  ASSERT_TRUE(run.server.WaitForOutput("matched line 24", 20000)) << run.server.Output();
  CloseTableAndCheck(run.lobby, run.server);
}

// The link drops while a hand runs: the program reconnects with command 28 and its session
// bytes, is taken back (29) and rebuilds the table from the table state and the four seat
// tiles reports. It stays connected: forced off by the lobby, its leave frame reaches the
// server.
TEST(RestoredTableScreenshot, AfterADropMidHandTheTableIsRebuiltAndTheProgramStaysConnected) {
  FullSizeRun run("reconnect_restore.txt");
  ASSERT_TRUE(run.up) << run.lobby.output;
  // The server drops the link once the hand has started on the table: its walls are laid out.
  ASSERT_TRUE(run.server.WaitForOutput("send cmd=4 ", 20000)) << run.server.Output();
  const QRect middle = run.screen.Area({"wall area", 178, 192, 600, 310});
  const QImage atHandStart = GrabScreen(middle);
  GrabWhen(
      middle, [&](const QImage& shot) { return Changed(atHandStart, shot, shot.rect()) > 0.05; },
      20000);
  GrabSettled(middle, 10000);
  run.server.Cue();
  ASSERT_TRUE(run.server.WaitForOutput("closed", 40000)) << run.server.Output();
  const QImage before = run.Shot();
  ASSERT_TRUE(run.server.WaitForOutput("send cmd=29", 30000)) << run.server.Output();
  RebuiltTable(run, before, "restored_after_reconnect");
  CloseTableAndCheck(run.lobby, run.server, "forceoff\nwait 1.5\n");
}

INSTANTIATE_TEST_SUITE_P(Screens, TableScreenshot,
                         ::testing::Values(Screen{"1280x1024", "", {1040, 796}, {8, 20}, 1.0},
                                           Screen{
                                               "800x600", "800x600", {800, 600}, {0, 0}, 0.78125}),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Screens, TableAfterRejoin,
                         ::testing::Values(Screen{"1280x1024", "", {1040, 796}, {8, 20}, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varlemo::e2e
