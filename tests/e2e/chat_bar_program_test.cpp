// The chat bar and the status lines of the real program on an X server of its own (run under
// xvfb-run), driven by xdotool as a player drives it: a line with g, j, p, q and y typed into
// the chat box shows its whole height, tails included, at both screen sizes, and the send
// button shows whole and sends it when clicked near its right edge; after a dropped link,
// once the table is restored, the status line says that it is back instead of asking the
// player to wait. Screenshots are saved for people to look at.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <map>
#include <vector>

#include "generated_pictures.h"
#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "support/drawn_text.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// The table window at a screen size: where its table picture starts on the screen and how
// much the design is scaled.
struct ScreenSize {
  const char* name;
  const char* pretend;  // VARLEMO_SCREEN for the program, or empty for the whole screen
  QPoint origin;
  double scale;
  QRect window;

  QPoint At(double x, double y) const {
    return origin + QPoint(static_cast<int>(std::lround(x * scale)),
                           static_cast<int>(std::lround(y * scale)));
  }
  QRect Area(double x, double y, double w, double h) const {
    return QRect(At(x, y), At(x + w, y + h) - QPoint(1, 1));
  }
};

void PrintTo(const ScreenSize& size, std::ostream* out) {
  *out << size.name;
}

const ScreenSize kFull{"1280x1024", "", {8, 20}, 1.0, QRect(0, 0, 1040, 796)};
const ScreenSize kSmall{"800x600", "800x600", {0, 0}, 0.78125, QRect(0, 0, 800, 600)};

const QString kTyped = QStringLiteral("gjpqy fghij");

// Where a picture's ink lies: the pixels a test counts, and their extent.
struct Ink {
  QRect extent;              // empty without ink
  std::vector<int> columns;  // ink pixels per column, from the extent's left
};
Ink InkOf(const QImage& image, bool (*counts)(QRgb)) {
  Ink ink;
  std::vector<int> perColumn(static_cast<size_t>(image.width()), 0);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!counts(image.pixel(x, y))) continue;
      ink.extent |= QRect(x, y, 1, 1);
      ++perColumn[static_cast<size_t>(x)];
    }
  if (!ink.extent.isEmpty())
    ink.columns.assign(perColumn.begin() + ink.extent.left(),
                       perColumn.begin() + ink.extent.right() + 1);
  return ink;
}
// The chat box's text, #80FFFF on black: green and blue alike, red well below them.
bool ChatInk(QRgb p) {
  return qGreen(p) >= 100 && std::abs(qGreen(p) - qBlue(p)) < 40 && qRed(p) < qGreen(p) - 30;
}
// The status lines' text, #80FF80 on black.
bool StatusInk(QRgb p) {
  return qGreen(p) >= 100 && qRed(p) < qGreen(p) - 30 && qBlue(p) < qGreen(p) - 30;
}
// Light text drawn on black by the test.
bool DrawnInk(QRgb p) {
  return qGreen(p) >= 100;
}

class ChatBarProgram : public ::testing::TestWithParam<ScreenSize> {};

// The typed line keeps its letters' tails: drawn by the test in the table's font at the size
// whose width matches the line on the screen, it is no taller than what the screen shows.
TEST_P(ChatBarProgram, ATypedLineShowsWholeAndTheSendButtonSendsIt) {
  const ScreenSize size = GetParam();
  StubServerProcess server("chat_bar.txt");
  std::map<QString, QString> environment;
  if (*size.pretend) environment["VARLEMO_SCREEN"] = size.pretend;
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X,
                 environment);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("matched line 5", 30000)) << server.Output() << lobby.output;

  // The table is up once the login's status lines show; the send button then shows its
  // whole picture.
  const QRect firstLine = size.Area(312 + 2, 696, 281 - 4, 13);
  ASSERT_TRUE(WaitUntil([&] { return Count(GrabScreen(firstLine), StatusInk) > 40; }, 20000))
      << SaveScreenshot(GrabScreen(size.window), QString("chat_bar_up_%1").arg(size.name));
  const QRect send = size.Area(573, 730, 50, 30);
  const QImage sendPicture = GeneratedPicture("gif/101.png");
  double sendDiffers = 255;
  EXPECT_TRUE(WaitUntil(
      [&] {
        sendDiffers = Difference(GrabScreen(send), sendPicture);
        return sendDiffers < 30;
      },
      3000))
      << "the send button differs from its picture by " << sendDiffers << "; see "
      << SaveScreenshot(GrabScreen(size.window), QString("chat_bar_send_%1").arg(size.name));

  ClickAt(size.At(318 + 100, 729 + 9));
  ASSERT_TRUE(TypeText(kTyped));
  ClickAt(size.At(512, 400));  // the bare table takes the focus: no caret in the box
  const QRect box = size.Area(318, 729, 244, 18).adjusted(-3, -3, 3, 3);
  QImage shown;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const QImage before = shown;
        shown = GrabScreen(box);
        return shown == before && InkOf(shown, ChatInk).columns.size() > 20;
      },
      10000));
  const std::string path =
      SaveScreenshot(GrabScreen(size.window), QString("chat_bar_typed_%1").arg(size.name));
  EXPECT_FALSE(
      SaveScreenshot(shown.scaled(shown.size() * 4), QString("chat_bar_box_%1").arg(size.name))
          .empty());
  const Ink onScreen = InkOf(shown, ChatInk);
  int matched = 0;
  for (int pixels = 6; pixels <= 30 && !matched; ++pixels) {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixels);
    const Ink drawn = InkOf(DrawnWithRoom(kTyped, font), DrawnInk);
    if (std::abs(drawn.extent.width() - onScreen.extent.width()) > 1) continue;
    matched = pixels;
    EXPECT_GE(onScreen.extent.height(), drawn.extent.height())
        << "the line is cut: " << onScreen.extent.height() << " rows of the "
        << drawn.extent.height() << " it takes at " << pixels << " px; see " << path;
  }
  EXPECT_NE(matched, 0) << "no size of the table's font draws the line " << onScreen.extent.width()
                        << " pixels wide; see " << path;

  // A click near the send button's right edge sends the line.
  ClickAt(size.At(573 + 44, 730 + 15));
  EXPECT_TRUE(server.WaitForOutput("matched line 7", 10000)) << server.Output();
  CloseTableAndCheck(lobby, server);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChatBarProgram, ::testing::Values(kFull, kSmall),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                           return std::string("Screen") + info.param.name;
                         });

// How far two ink profiles differ once their first columns meet: the share of the ink counts
// that does not match.
double ProfileDifference(const std::vector<int>& a, const std::vector<int>& b) {
  double differ = 0, total = 0;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int x = i < a.size() ? a[i] : 0, y = i < b.size() ? b[i] : 0;
    differ += std::abs(x - y);
    total += x + y;
  }
  return total == 0 ? 1 : differ / total;
}

// The link drops in the middle of the first hand and the server takes the client back: once
// the restored table is up, the first status line reads that it is back, not the waiting line.
TEST(StatusAfterARestore, TheFirstLineSaysTheTableIsBack) {
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "2",
                            "--win-draw", "12", "--robot-seconds", "0.3", "--drop-draw", "6"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("the client is back", 90000)) << server.Output();

  // The status lines' font at full scale, and the first line's inside on the screen.
  const QFont font(QStringLiteral("WenQuanYi Micro Hei"), 9);
  const std::vector<int> back =
      InkOf(DrawnWithRoom(QStringLiteral("重连服务器成功，游戏继续！"), font), DrawnInk).columns;
  const std::vector<int> wait =
      InkOf(DrawnWithRoom(QStringLiteral("正在重连服务器，请等待...！"), font), DrawnInk).columns;
  const QRect firstLine = kFull.Area(312 + 2, 696, 281 - 4, 13);
  // The closest each text came to the line while it was watched.
  double toBack = 1, toWait = 1;
  const bool shown = WaitUntil(
      [&] {
        const std::vector<int> line = InkOf(GrabScreen(firstLine), StatusInk).columns;
        toBack = std::min(toBack, ProfileDifference(line, back));
        toWait = std::min(toWait, ProfileDifference(line, wait));
        return toBack < 0.1;
      },
      20000);
  const std::string path = SaveScreenshot(GrabTableWindow(), "status_after_restore");
  EXPECT_FALSE(SaveScreenshot(GrabScreen(firstLine.adjusted(-4, -4, 4, 20))
                                  .scaled((firstLine.size() + QSize(8, 24)) * 3),
                              "status_after_restore_lines")
                   .empty());
  EXPECT_TRUE(shown) << "the first status line came within " << toBack
                     << " of the restored line and within " << toWait
                     << " of the waiting line; see " << path;
  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
  server.WaitFinished(15000);
}

}  // namespace
}  // namespace varlemo::e2e
