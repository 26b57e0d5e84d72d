// Banner pages written without the end tags that HTML lets out, on the real program on an X
// server of its own (run under xvfb-run): the server's login names a page of tables nested 40
// deep in unclosed cells, whose layout outruns its reader's limits, then an ordinary page of
// 100 unclosed rows and cells and 100 unclosed list items, the second login once the first
// page was given up. The second page shows in the banner's corner.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "banner_logins.h"
#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "support/banner_pages.h"
#include "support/loopback_http_server.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

using testing::LoopbackHttpServer;
using testing::Times;

TEST(BannerPagesProgram, APageOfUnclosedCellsRowsAndItemsShows) {
  LoopbackHttpServer web;
  LoopbackHttpServer::Answer page;
  page.body = Times("<table><tr><td>x", 40);
  web.Route("/nested", page);
  // Each row a red cell and a white one with the row's number, none of them closed.
  page.body = "<body bgcolor=\"#1060c0\"><table cellspacing=\"2\">";
  for (int row = 1; row <= 100; ++row)
    page.body += "<tr><td bgcolor=\"#ff0000\">&nbsp;&nbsp;&nbsp;<td bgcolor=\"#ffffff\">" +
                 std::to_string(row);
  page.body += "</table><ul>" + Times("<li>x", 100);
  web.Route("/unclosed", page);

  QTemporaryDir folder;
  StubServerProcess server(
      QStringList{WriteBannerLogins(folder, {web.Url("/nested"), web.Url("/unclosed")})});
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(lobby.WaitFor("banner: the page reader", 30000)) << lobby.output << server.Output();
  server.Cue();

  // The ordinary page shows once it has been read and drawn.
  const QImage table = GrabWhen(
      kTableWindowArea,
      [](const QImage& shot) {
        const QImage banner = shot.copy(kBannerPage);
        return Count(banner, PageBlue) > 80 * 78 / 4 && Count(banner, PureRed) >= 100;
      },
      30000);
  const QImage banner = table.copy(kBannerPage);
  SaveScreenshot(table, "banner_unclosed_tags");
  EXPECT_GT(Count(banner, PageBlue), 80 * 78 / 4)
      << "no banner page; see banner_unclosed_tags.png\n"
      << lobby.output;
  EXPECT_GE(Count(banner, PureRed), 100) << "no red cells; see banner_unclosed_tags.png";
  EXPECT_EQ(Occurrences(lobby.output, "; not shown"), 1u) << lobby.output;

  CloseTableAndCheck(lobby, server);
}

}  // namespace
}  // namespace varlemo::e2e
