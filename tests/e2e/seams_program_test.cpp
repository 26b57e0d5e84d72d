// The real program on an X server of its own (run under xvfb-run) against the stand-in
// server's hand mode, at the seams of a session: the link drops at a draw and the table is
// restored, the hand then played to its result; and the lobby forces the player off during
// the start-of-hand animations or the side-bet prompt and has it join again. Screenshots of
// the restored tables are saved for people to look at.

#include <gtest/gtest.h>

#include <QImage>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// The table window at the screen's corner: its table picture at (8, 20), 1024 x 768.
constexpr int kLeft = 8, kTop = 20;
// The middle of the table, where the wall and the rivers lie.
const QRect kMiddle(kLeft + 178, kTop + 192, 600, 310);

// The link drops before the given draw of the first hand, by which the robots, claiming as
// players do, have laid out a chi, a peng, a kong and a red dragon;
// the program comes back with its reconnect, its table is restored from the stand-in's
// reports and it plays the hand on to its result and the start of the next hand.
class DropAtDraw : public ::testing::TestWithParam<int> {};

TEST_P(DropAtDraw, TheTableIsRestoredAndTheHandPlayedToItsResult) {
  const int draw = GetParam();
  StubServerProcess server({"--hands", "1", "--seed", "31", "--seat", "2", "--turn-seconds", "1",
                            "--win-draw", "16", "--robot-seconds", "0.2", "--lively-robots", "1",
                            "--drop-draw", QString::number(draw)});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("dropped the link", 90000)) << server.Output();
  ASSERT_TRUE(server.WaitForOutput("the client is back", 40000)) << server.Output();
  // The restored table: the own tiles face the player again.
  const QImage restored = GrabWhen(
      kTableWindowArea, [](const QImage& shot) { return FaceShare(shot, kOwnHandArea) > 0.25; },
      20000);
  const std::string path = SaveScreenshot(restored, QString("restored_at_draw_%1").arg(draw));
  EXPECT_FALSE(path.empty());
  // The own concealed tiles face the player: their suit inks show.
  EXPECT_GT(FaceInk(restored, kOwnHandArea), 0.02) << path;
  const bool finished = server.WaitForOutput("hand 2 has started", 120000);
  ASSERT_NO_FATAL_FAILURE(QuitAndCheck(lobby, server));
  ASSERT_TRUE(finished) << server.Output();
  const std::string out = server.Output();
  EXPECT_EQ(Occurrences(out, "recv cmd=28 "), 1u) << out;
  // The restored table held a chi, a peng, a kong and a red dragon laid aside.
  const std::string before = out.substr(0, out.find("dropped the link"));
  for (const char* claim : {" chis ", " pengs ", " kongs ", " aside"})
    EXPECT_GT(Occurrences(before, claim), 0u) << claim << "\n" << out;
  // The hand went on to its result sheet after the restore.
  const std::string after = out.substr(out.find("the client is back"));
  EXPECT_GT(Occurrences(after, "send cmd=17 "), 0u) << out;
}

INSTANTIATE_TEST_SUITE_P(Draws, DropAtDraw, ::testing::Values(7, 11, 15));

// When the lobby forces the player off: at a moment of the hand's start as the program
// shows it, compared with the table as it stood when the stand-in started the hand.
struct ForcedOff {
  const char* name;
  const char* shot;  // the screenshot's name
  bool (*moment)(const QImage& atHandStart, const QImage& window);
};

// The walls are being laid out: the middle of the table changes.
bool DuringTheAnimations(const QImage& atHandStart, const QImage& window) {
  return ChangedShare(atHandStart, window, kMiddle) > 0.05;
}
bool DuringTheSideBetPrompt(const QImage&, const QImage& window) {
  return BetPromptShown(window);
}

void PrintTo(const ForcedOff& c, std::ostream* out) {
  *out << c.name;
}

class ForcedOffMidHand : public ::testing::TestWithParam<ForcedOff> {};

// The program leaves (its leave frame), stays up, and on the lobby's join opens a new
// connection whose first frame is the login; it is seated again and plays a whole hand.
TEST_P(ForcedOffMidHand, TheJoinLogsInFirstAndTheProgramPlaysOn) {
  const ForcedOff c = GetParam();
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "6",
                            "--win-draw", "6", "--robot-seconds", "0.2", "--rejoins", "1"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(server.WaitForOutput("send cmd=4 ", 60000)) << server.Output();
  const QImage atHandStart = GrabTableWindow();
  EXPECT_TRUE(c.moment(
      atHandStart, GrabWhen(
                       kTableWindowArea,
                       [&](const QImage& window) { return c.moment(atHandStart, window); }, 20000)))
      << "the moment never came";
  lobby.Say("forceoff\n");
  EXPECT_TRUE(lobby.WaitFor("posted 1024 0 0", 10000)) << lobby.output;
  ASSERT_TRUE(server.WaitForOutput("the stand-in waits for the client to join again", 20000))
      << server.Output() << lobby.output;
  lobby.Say("join\n");
  EXPECT_TRUE(lobby.WaitFor("posted 22 0 0", 10000)) << lobby.output;
  ASSERT_TRUE(server.WaitForOutput("accepted again after the leave", 30000)) << server.Output();
  const bool played =
      server.WaitForOutput("has started", 120000) && server.WaitForOutput("played 1 hands", 120000);
  TableShown(20000);
  EXPECT_FALSE(
      SaveScreenshot(GrabTableWindow(), QString("forced_off_then_joined_%1").arg(c.shot)).empty());
  EXPECT_FALSE(lobby.Says("client ended")) << lobby.output;
  ASSERT_NO_FATAL_FAILURE(QuitAndCheck(lobby, server));
  EXPECT_TRUE(played) << server.Output();
  const std::string out = server.Output();
  const std::string rejoined = out.substr(out.find("accepted again after the leave"));
  const size_t firstFrame = rejoined.find("recv ");
  ASSERT_NE(firstFrame, std::string::npos) << out;
  EXPECT_EQ(rejoined.substr(firstFrame, 12), "recv cmd=18 ") << out;
  EXPECT_EQ(out.find("有玩家退出"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ForcedOffMidHand,
    ::testing::Values(ForcedOff{"during the animations", "animations", DuringTheAnimations},
                      ForcedOff{"during the side-bet prompt", "prompt", DuringTheSideBetPrompt}));

// A watcher sees the robot opposite the watched player give the seat to a newcomer in the
// middle of the hand: the newcomer's profile takes that seat and the watcher follows the hand
// on to its result sheet.
TEST(WatcherSeesANewcomer, TheNewProfileTakesTheSeatAndWatchingGoesOn) {
  StubServerProcess server({"--hands", "1", "--watch", "2", "--join-draw", "4", "--replace-draw",
                            "8", "--win-draw", "20", "--seed", "5", "--robot-seconds", "0.3"});
  LobbyRun lobby(ServerOptions(server.Port()) + QStringList{"--watch", "1004"}, "",
                 LobbyRun::Display::X);
  lobby.Say("wait-window 30\n");
  EXPECT_TRUE(lobby.WaitFor("found", 30000)) << lobby.output;
  ASSERT_TRUE(server.WaitForOutput("a newcomer", 60000)) << server.Output();
  // The program is behind the stand-in, pausing on each watched discard: the opposite seat
  // shows the robot that leaves, and then the newcomer.
  const QRect oppositeSeat(OnTable(350, 15), QSize(230, 62));
  const QImage leaver = GrabScreen(oppositeSeat);
  GrabWhen(
      oppositeSeat,
      [&](const QImage& seat) { return ChangedShare(leaver, seat, seat.rect()) > 0.05; }, 20000);
  EXPECT_FALSE(SaveScreenshot(GrabTableWindow(), "watch_newcomer_seated").empty());
  ASSERT_TRUE(server.WaitForOutput("send cmd=17", 120000)) << server.Output();
  EXPECT_FALSE(lobby.Says("client ended")) << lobby.output;
  // The robot after the watched one leaves once the hand is over, which ends the watching.
  ASSERT_TRUE(lobby.WaitFor("有用户退出，旁观结束！", 30000)) << lobby.output;
  lobby.Say("wait-exit 30\n");
  lobby.EndInput();
  // The notice takes the key once it is up.
  EXPECT_FALSE(MessageBoxOnScreen(20000).isEmpty()) << "no notice on the screen";
  XDo({"key", "Return"});
  for (int i = 0; i < 3 && !lobby.WaitFor("client ended with status", 8000); ++i)
    XDo({"key", "Return"});
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
  ExpectTheScenarioHeld(server, 15000);
}

}  // namespace
}  // namespace varlemo::e2e
