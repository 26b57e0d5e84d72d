// The real program on an X server of its own (run under xvfb-run) against the stand-in
// server's hand mode: a watcher follows a hand of four robots from the moment it joins to the
// result sheet and is told when a robot leaves; and a player whose link drops in the middle
// of a hand comes back, has its table restored and plays the hand to its end. Screenshots
// are saved for people to look at.

#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <regex>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// The table window at the screen's corner: its table picture at (8, 20), 1024 x 768.
const QRect kTable(8, 20, 1024, 768);
// The middle of the table, where the wall and the rivers lie.
const QRect kMiddle(8 + 178, 20 + 192, 600, 310);
// The very centre of the table, where a watched discard shows enlarged.
const QRect kTableCentre(8 + 512 - 15, 20 + 384 - 25, 30, 50);

// Another seat's claim bubble come since `before` beside that seat (left, opposite or right):
// much of its white where none was.
bool ClaimBubbleShown(const QImage& before, const QImage& window) {
  auto white = [](QRgb p) { return qRed(p) > 220 && qGreen(p) > 220 && qBlue(p) > 210; };
  for (const QRect beside :
       {QRect(8, 280, 120, 120), QRect(380, 100, 200, 130), QRect(900, 280, 130, 120)}) {
    int come = 0;
    for (int y = beside.top(); y <= beside.bottom(); ++y)
      for (int x = beside.left(); x <= beside.right(); ++x)
        come += white(window.pixel(x, y)) && !white(before.pixel(x, y));
    if (come > 1500) return true;
  }
  return false;
}

// The watched player sits at server seat 2: the stand-in's third robot, player id 1004. The
// watcher joins before the twentieth draw of play, and a robot wins at the thirtieth.
TEST(WatchProgram, AWatcherFollowsAHandToItsSheetAndEndsWhenARobotLeaves) {
  StubServerProcess server({"--hands", "1", "--watch", "2", "--join-draw", "20", "--win-draw", "30",
                            "--seed", "5", "--robot-seconds", "0.3"});
  LobbyRun lobby(ServerOptions(server.Port()) + QStringList{"--watch", "1004"}, "",
                 LobbyRun::Display::X);
  lobby.Say("wait-window 30\n");
  ASSERT_TRUE(server.WaitForOutput("player id 1004", 30000)) << server.Output();
  const QImage before = GrabTableWindow();

  // Rebuilt from the reports: backs in every hand, the wall and the rivers face down.
  ASSERT_TRUE(server.WaitForOutput("send cmd=40", 20000)) << server.Output();
  const QImage joined = GrabWhen(
      kTableWindowArea,
      [&](const QImage& shot) { return ChangedShare(before, shot, kMiddle) > 0.05; }, 20000);
  EXPECT_FALSE(SaveScreenshot(joined, "watch_joined").empty());
  EXPECT_GT(ChangedShare(before, joined, kMiddle), 0.05);

  // A discard shown enlarged in the middle for a second, then in its river: one of the shots
  // of the second after the stand-in sent it has the tile over the bare middle.
  const size_t discards = Occurrences(server.Output(), "send cmd=2 ");
  ASSERT_TRUE(server.WaitForOutput("send cmd=2 ", 20000, discards + 1)) << server.Output();
  const QImage preview = GrabWhen(
      kTableWindowArea,
      [&](const QImage& shot) { return ChangedShare(before, shot, kTableCentre) > 0.5; }, 20000);
  EXPECT_FALSE(SaveScreenshot(preview, "watch_discard_preview").empty());
  EXPECT_TRUE(ChangedShare(before, preview, kTableCentre) > 0.5);

  // Another seat's claim: its bubble and word for two seconds.
  const std::regex claim(".*send cmd=7 \\w* ?seat=(1|2|8) aux=\\d+ values=(4|8|16|32|64),.*");
  if (server.WaitForOutput(claim, 60000)) {
    const QImage atClaim = GrabTableWindow();
    const QImage bubble = GrabWhen(
        kTableWindowArea, [&](const QImage& shot) { return ClaimBubbleShown(atClaim, shot); },
        20000);
    EXPECT_FALSE(SaveScreenshot(bubble, "watch_claim_bubble").empty());
  } else {
    ADD_FAILURE() << "no claim of another seat to see:\n" << server.Output();
  }

  // The hand to its result sheet.
  ASSERT_TRUE(server.WaitForOutput("send cmd=17", 120000)) << server.Output();
  // The watching window is minimised, so the sheet stays off the screen; the hands show face
  // up, the opposite one too.
  const QRect oppositeHand(8 + 267, 20 + 125, 466, 45);
  EXPECT_FALSE(
      SaveScreenshot(
          GrabWhen(
              kTableWindowArea,
              [&](const QImage& shot) { return FaceShare(shot, oppositeHand) > 0.3; }, 30000),
          "watch_result_sheet")
          .empty());

  // A robot leaves: the watcher is told and ends once the notice is closed.
  ASSERT_TRUE(server.WaitForOutput("send cmd=21", 20000)) << server.Output();
  ASSERT_TRUE(lobby.WaitFor("有用户退出，旁观结束！", 20000)) << lobby.output;
  EXPECT_FALSE(MessageBoxOnScreen(20000).isEmpty()) << "no notice on the screen";
  EXPECT_FALSE(SaveScreenshot(GrabTableWindow(), "watch_ended_notice").empty());
  lobby.Say("wait-exit 30\n");
  lobby.EndInput();
  XDo({"key", "Return"});
  ASSERT_TRUE(lobby.WaitFor("client ended with status", 30000)) << lobby.output;
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
  ASSERT_NO_FATAL_FAILURE(ExpectTheScenarioHeld(server, 15000));
  // Nothing the watcher sent surprised the stand-in, and it never sat down to play.
  EXPECT_EQ(server.Output().find("recv cmd=7 "), std::string::npos);
  EXPECT_EQ(server.Output().find("recv cmd=2 "), std::string::npos);
}

// The client at seat 2 plays a seeded hand; its link drops before the sixth draw of play. It
// comes back with its reconnect, its table is restored from the stand-in's reports, and it
// plays on to the robot's win at the twelfth draw and the start of the next hand.
TEST(ReconnectProgram, AfterADropMidHandTheProgramComesBackAndFinishesTheHand) {
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "1",
                            "--win-draw", "12", "--robot-seconds", "0.2", "--drop-draw", "6"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  // The own tiles face the player in play, at the drop and once the table is restored.
  auto inPlay = [](const QImage& shot) { return FaceShare(shot, kOwnHandArea) > 0.25; };
  ASSERT_TRUE(server.WaitForOutput("dropped the link", 90000)) << server.Output();
  EXPECT_FALSE(
      SaveScreenshot(GrabWhen(kTableWindowArea, inPlay, 20000), "reconnect_dropped").empty());
  ASSERT_TRUE(server.WaitForOutput("the client is back", 40000)) << server.Output();
  EXPECT_FALSE(
      SaveScreenshot(GrabWhen(kTableWindowArea, inPlay, 20000), "reconnect_restored").empty());
  const bool finished = server.WaitForOutput("hand 2 has started", 120000);
  TableShown(20000);
  EXPECT_FALSE(SaveScreenshot(GrabTableWindow(), "reconnect_hand_over").empty());
  ASSERT_NO_FATAL_FAILURE(QuitAndCheck(lobby, server));
  ASSERT_TRUE(finished) << server.Output();
  const std::string out = server.Output();
  // The reconnect came once, on the new link, and the hand went on with the client's
  // discards, each of a tile it held (the stand-in checks them as they come).
  EXPECT_EQ(Occurrences(out, "recv cmd=28 "), 1u) << out;
  EXPECT_GT(Occurrences(out.substr(out.find("the client is back")), "recv cmd=2 "), 0u) << out;
}

}  // namespace
}  // namespace varlemo::e2e
