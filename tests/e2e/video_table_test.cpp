// Video at a seated table on the real program, on an X server of its own: tools/stub-server
// seats three players on the loopback address of tools/stub-relay, which runs them as peers on
// port 8888, with a fourth account that sits at no table. The player's clicks come from
// xdotool; screenshots are saved for people to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "video_screen.h"

namespace varlemo::e2e {
namespace {

// The table picture starts at (8, 20) of the screen; each remote seat's view lies 5 pixels
// inside its frame picture (left 0, 342 and 685 of the design, top 3), 116 x 95 pixels.
QRect SeatView(int seat) {
  const int frameLeft[4] = {0, 0, 342, 685};
  return {8 + frameLeft[seat] + 5, 20 + 3 + 5, 116, 95};
}

// The zoom icon of the opposite seat: the second icon of its toolbar, which starts at the
// right edge of its frame picture, 88 pixels down.
const QPoint kOppositeZoomIcon(8 + 342 + 126 + 40 + 8, 20 + 88 + 7);

// The X id of the one visible window with this caption; empty when there is none.
QString WindowId(const QString& caption) {
  return XDoOutput({"search", "--onlyvisible", "--name", "^" + caption + "$"}).section('\n', 0, 0);
}

// The place of the one visible window with this caption; empty when there is none.
QRect WindowNamed(const QString& caption) {
  const QString id = WindowId(caption);
  if (id.isEmpty()) return {};
  std::map<std::string, int> shell;
  const std::string geometry = XDoOutput({"getwindowgeometry", "--shell", id}).toStdString();
  for (size_t at = 0; at < geometry.size();) {
    const size_t end = geometry.find('\n', at);
    const std::string line = geometry.substr(at, end - at);
    if (const size_t eq = line.find('='); eq != std::string::npos)
      shell[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    at = end == std::string::npos ? geometry.size() : end + 1;
  }
  return {shell["X"], shell["Y"], shell["WIDTH"], shell["HEIGHT"]};
}

// The window type the window gives the window manager (xprop's line), which taskbars read.
std::string WindowType(const QString& caption) {
  QProcess process;
  process.start("xprop", {"-id", WindowId(caption), "_NET_WM_WINDOW_TYPE"});
  process.waitForFinished(10000);
  return process.readAllStandardOutput().toStdString();
}

// How many lines of the text hold every one of the parts.
int Lines(const std::string& text, std::initializer_list<std::string> parts) {
  int n = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string line = text.substr(at, end - at);
    bool all = true;
    for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
    n += all;
    at = end + 1;
  }
  return n;
}

void Save(const QImage& image, const QString& name) {
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  image.save(folder + "/" + name);
}

TEST(VideoTable, SeatedPlayersSeeEachOtherAndNobodyElse) {
  video_test::StubRelayProcess relay({"zhang3", "li4", "wang5", "zhao6"});
  const std::string host = relay.Host();
  StubServerProcess server("video_table.txt", host);
  LobbyRun lobby({"--user", "player1", "--server-host", QString::fromStdString(host),
                  "--server-port", QString::number(server.Port())},
                 "", LobbyRun::Display::X, {{"VARLEMO_CAMERA", "pattern"}});

  // The three seated players are linked with the table, get its camera and show theirs.
  for (const char* peer : {"zhang3", "li4", "wang5"}) {
    const std::string name = "peer " + std::string(peer) + " channel";
    EXPECT_TRUE(WaitUntil(
        [&] {
          const std::string out = relay.Output();
          return Lines(out, {name, ": INFO"}) > 0 && Lines(out, {name, ": MODE 2"}) > 0 &&
                 Lines(out, {name, ": FRAME"}) > 0;
        },
        40000))
        << relay.Output() << lobby.output;
  }
  // Each seated profile takes the views off the table until the seat's next frame.
  ASSERT_TRUE(server.WaitForOutput("send cmd=20 CmdPlayerInfo seat=8", 20000)) << server.Output();
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_TRUE(WaitUntil([&] { return Moving(SeatView(seat)); }, 20000)) << "seat " << seat;
  Save(GrabScreen(QRect(0, 0, 1040, 796)), "video_table.png");

  // The opposite seat's video in its window, enlarged.
  ClickAt(kOppositeZoomIcon);
  QRect window;
  ASSERT_TRUE(WaitUntil([&] { return !(window = WindowNamed("Form1")).isEmpty(); }, 10000));
  EXPECT_EQ(window.size(), QSize(276, 215));
  // A tool window: taskbars leave it out.
  EXPECT_NE(WindowType("Form1").find("_NET_WM_WINDOW_TYPE_UTILITY"), std::string::npos)
      << WindowType("Form1");
  ClickAt(window.topLeft() + QPoint(236, 8));  // the enlarge button
  ASSERT_TRUE(WaitUntil([&] { return (window = WindowNamed("Form1")).width() == 434; }, 10000))
      << window.width();
  EXPECT_EQ(window.height(), 341);
  EXPECT_TRUE(WaitUntil([&] { return Moving(window.adjusted(16, 32, -16, -16)); }, 10000));
  Save(GrabScreen(window), "video_remote2_large.png");
  ClickAt(window.topLeft() + QPoint(412, 17));  // the close button
  EXPECT_TRUE(WaitUntil([&] { return WindowNamed("Form1").isEmpty(); }, 10000));

  // li4 leaves: the table closes his channel and his view goes.
  ASSERT_TRUE(WaitUntil(
      [&] {
        return Lines(relay.Output(), {"unlink player1:", "li4:"});
      },
      90000))
      << relay.Output();
  EXPECT_EQ(Lines(relay.Output(), {"unlink player1:"}), 1) << relay.Output();

  // An account seated at no table links with the table: it gets nothing of the table's camera,
  // and its pictures show nowhere, while the seated players keep getting frames.
  relay.Say("ask zhao6 player1");
  ASSERT_TRUE(relay.WaitFor("link zhao6:", 10000)) << relay.Output();
  // Some frames of the table's camera reach a seated player meanwhile.
  const int zhangFrames = Lines(relay.Output(), {"peer zhang3 channel", ": FRAME"});
  EXPECT_TRUE(WaitUntil(
      [&] {
        return Lines(relay.Output(), {"peer zhang3 channel", ": FRAME"}) >= zhangFrames + 30;
      },
      20000));
  for (const char* what : {": INFO", ": MODE", ": FRAME"})
    EXPECT_EQ(Lines(relay.Output(), {"peer zhao6 channel", what}), 0) << what;
  EXPECT_GT(Lines(relay.Output(), {"peer zhang3 channel", ": FRAME"}), zhangFrames);
  EXPECT_FALSE(Moving(SeatView(3)));
  Save(GrabScreen(QRect(0, 0, 1040, 796)), "video_table_after_leave.png");

  CloseTableAndCheck(lobby, server, "forceoff\nwait 1.5\n", 20000);
}

}  // namespace
}  // namespace varlemo::e2e
