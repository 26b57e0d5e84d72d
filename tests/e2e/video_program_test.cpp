// The real table program with its webcam and its video relay, on an X server of its own
// (run under xvfb-run): the stand-in lobby starts it with the relay's host as the game
// server's, the camera is the test pattern (VARLEMO_CAMERA=pattern), and tools/stub-relay
// listens on that host (a loopback address of its own), port 8888. The program logs in to the relay
// at start-up, shows the own camera over the own avatar and logs out when its window closes. A
// screenshot is saved for people to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "lobby_run.h"
#include "video_screen.h"

namespace varlemo::e2e {
namespace {

// Where the table program draws the own camera at 1280 x 1024: the table picture starts at
// (8, 20) in the window at the screen's corner, the camera over the own avatar at (10, 666)
// of the design, 85 x 83 pixels.
const QRect kCamera(8 + 14, 20 + 670, 77, 70);

TEST(VideoProgram, LogsInToTheRelayShowsTheOwnCameraAndLogsOutAtTheEnd) {
  video_test::StubRelayProcess relay({"zhang3"});
  const std::string host = relay.Host();
  // No game server answers on this host: the program keeps running without one.
  LobbyRun lobby(
      {"--user", "player1", "--server-host", QString::fromStdString(host), "--server-port", "1"},
      "", LobbyRun::Display::X, {{"VARLEMO_CAMERA", "pattern"}});
  ASSERT_TRUE(relay.WaitFor("login player1", 30000)) << relay.Output() << lobby.output;
  lobby.BringUpTheTable();

  // The camera picture moves.
  const bool moving = WaitUntil([] { return Moving(kCamera); }, 20000);
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/video_own_camera.png";
  GrabScreen(QRect(0, 0, 1040, 796)).save(path);
  EXPECT_TRUE(moving) << "no moving camera picture at the own avatar; see " << path.toStdString();

  lobby.CloseTheTable();
  ASSERT_TRUE(lobby.WaitFor("client ended with status 0", 30000)) << lobby.output;
  EXPECT_TRUE(relay.WaitFor("logout player1", 5000)) << relay.Output();
}

}  // namespace
}  // namespace varlemo::e2e
