// The keys and the web banner of the real table program on an X server of its own (run under
// xvfb-run): the server's login names a banner page on a small HTTP server of the test, which
// shows in the table's bottom right corner once loaded; the keys, pressed with xdotool on the
// table, open the chat log (Alt then C) and hide the windows around the table, the table and
// the lobby (F1) until the lobby brings the table back. Screenshots are saved for people to look
// at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "banner_logins.h"
#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "support/loopback_http_server.h"
#include "support/plain_png.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

using testing::LoopbackHttpServer;
using testing::PngOf;

// The quit dialog, 320 x 180, centred on the table window, and the top strip of its panel.
const QRect kQuitDialog((1040 - 320) / 2, (796 - 180) / 2, 320, 180);
const QRect kQuitStrip(kQuitDialog.x() + 30, kQuitDialog.y() + 2, 250, 6);

TEST(KeysAndBannerProgram, TheBannerShowsAndTheKeysWorkOnTheTable) {
  LoopbackHttpServer web;
  LoopbackHttpServer::Answer page;
  page.body =
      "<body bgcolor=\"#1060c0\"><p><font color=\"white\">Varlemo</font></p>"
      "<img src=\"/pic.png\"><script>document.write('no scripts')</script></body>";
  web.Route("/banner", page);
  LoopbackHttpServer::Answer picture;
  picture.contentType = "image/png";
  picture.body = PngOf(40, 20, Qt::red);
  web.Route("/pic.png", picture);

  QTemporaryDir folder;
  StubServerProcess server(QStringList{WriteBannerLogins(folder, {web.Url("/banner")})});
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(lobby.WaitFor("received send 274 61472", 30000)) << lobby.output << server.Output();
  ASSERT_TRUE(WaitUntil([&] { return web.Requests().size() >= 2; }, 5000));
  ASSERT_EQ(web.Requests(), (std::vector<std::string>{"/banner", "/pic.png"})) << lobby.output;

  const QString shots = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(shots));
  auto bannerShown = [](const QImage& table) {
    const QImage banner = table.copy(kBannerPage);
    return Count(banner, PageBlue) > 80 * 78 / 4 && Count(banner, PureRed) >= 40 * 20 / 2;
  };
  const QImage table = GrabWhen(kTableWindowArea, bannerShown, 20000);
  table.save(shots + "/banner_program.png");
  const QImage banner = table.copy(kBannerPage);
  EXPECT_GT(Count(banner, PageBlue), 80 * 78 / 4) << "no banner page; see banner_program.png";
  EXPECT_GE(Count(banner, PureRed), 40 * 20 / 2) << "no banner picture; see banner_program.png";

  // The table picture takes the keyboard with a press on it. The pointer stays there, away
  // from the windows the keys open: without a window manager the keys go to the window under
  // the pointer.
  ClickAt(OnTable(100, 400));

  // Esc opens the quit dialog in the middle of the table window and closes it again.
  const QImage beforeQuit = GrabScreen(kQuitDialog);
  auto quitShown = [](const QImage& window) {
    return Count(window.copy(kQuitStrip), Brown) > 250 * 6 * 8 / 10;
  };
  ASSERT_TRUE(XDo({"key", "Escape"}));
  const QImage withQuit = GrabWhen(kTableWindowArea, quitShown, 10000);
  withQuit.save(shots + "/keys_quit_dialog.png");
  EXPECT_GT(Count(withQuit.copy(kQuitStrip), Brown), 250 * 6 * 8 / 10)
      << "Esc opened no quit dialog; see keys_quit_dialog.png";
  ASSERT_TRUE(XDo({"key", "Escape"}));
  EXPECT_EQ(GrabWhen(
                kQuitDialog, [&](const QImage& dialog) { return dialog == beforeQuit; }, 10000),
            beforeQuit)
      << "the second Esc left the quit dialog open";

  auto logShown = [](const QImage& window) {
    return Count(window.copy(kTitleStrip), Brown) > 250 * 6 * 8 / 10;
  };
  ASSERT_TRUE(XDo({"key", "alt"}));
  ASSERT_TRUE(XDo({"key", "Escape"}));  // Esc between the two halves cancels nothing
  ASSERT_TRUE(XDo({"key", "Escape"}));
  ASSERT_TRUE(XDo({"key", "c"}));
  const QImage withLog = GrabWhen(kTableWindowArea, logShown, 10000);
  withLog.save(shots + "/keys_chat_log.png");
  EXPECT_GT(Count(withLog.copy(kTitleStrip), Brown), 250 * 6 * 8 / 10)
      << "Alt then C opened no chat log; see keys_chat_log.png";

  // F1: the windows around the table go, the table window is minimised (which an X server
  // without a window manager shows all the same) and so is the lobby.
  ASSERT_TRUE(XDo({"key", "F1"}));
  ASSERT_TRUE(lobby.WaitFor("received send 274 61472", 10000, 2)) << lobby.output;
  const QImage hidden = GrabWhen(
      kTableWindowArea, [&](const QImage& window) { return !logShown(window); }, 10000);
  hidden.save(shots + "/keys_boss.png");
  EXPECT_LT(Count(hidden.copy(kTitleStrip), Brown), 250 * 6 / 5)
      << "F1 left the chat log open; see keys_boss.png";

  // The lobby brings the table back: boss mode ends, the chat log stays hidden.
  lobby.Say("post 274 61728 0\n");
  ASSERT_TRUE(lobby.WaitFor("received send 274 61472", 10000, 3)) << lobby.output;
  const QImage back = GrabWhen(
      kTableWindowArea,
      [&](const QImage& window) {
        return Count(window, Green) > 1040 * 796 / 3 && bannerShown(window);
      },
      10000);
  back.save(shots + "/keys_back.png");
  EXPECT_GT(Count(back, Green), 1040 * 796 / 3) << "no table after the restore; see keys_back.png";
  EXPECT_LT(Count(back.copy(kTitleStrip), Brown), 250 * 6 / 5) << "see keys_back.png";
  EXPECT_GT(Count(back.copy(kBannerPage), PageBlue), 80 * 78 / 4) << "see keys_back.png";

  CloseTableAndCheck(lobby, server);
}

}  // namespace
}  // namespace varlemo::e2e
