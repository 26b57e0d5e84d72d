// The bounds of the web banner on the real program, on an X server of its own (run under
// xvfb-run): the server's login names, one after the other, a page that hides 40 nested
// tables from a reader of tag names, a page of icons each holding a picture of 31 million
// pixels under a 16 x 16 directory entry, and a valid page. The first is refused at once and
// no thread of the program burns its CPU; the icons are left out without their pictures ever
// being decoded; the valid page shows in the banner's corner.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>

#include <unistd.h>

#include "banner_logins.h"
#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "support/huge_png.h"
#include "support/loopback_http_server.h"
#include "support/plain_png.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

using testing::LoopbackHttpServer;
using testing::PngOf;

// A figure of /proc/<pid>/status, in kB.
long StatusKilobytes(int pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return -1;
}

// The CPU seconds each thread of the process but its main one has used.
std::vector<std::pair<std::string, double>> WorkerThreadSeconds(int pid) {
  std::vector<std::pair<std::string, double>> threads;
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    if (task.path().filename() == std::to_string(pid)) continue;
    std::ifstream file(task.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) utime = std::stol(field);
      if (i == 15) stime = std::stol(field);
    }
    threads.emplace_back(stat.substr(0, close + 1),
                         static_cast<double>(utime + stime) / sysconf(_SC_CLK_TCK));
  }
  return threads;
}

TEST(BannerBoundsProgram, HiddenNestingAndIconBombsAreBoundedAndTheValidPageShows) {
  LoopbackHttpServer web;
  LoopbackHttpServer::Answer page;
  for (int i = 0; i < 40; ++i) page.body += "< table><tr><td>";
  web.Route("/variant", page);
  LoopbackHttpServer::Answer icon;
  icon.contentType = "image/x-icon";
  icon.body = testing::IconHoldingPng(testing::HugeBlankPng(), 16);
  page.body = "<body bgcolor=\"#1060c0\">";
  for (int i = 0; i < 16; ++i) {
    web.Route("/i" + std::to_string(i) + ".ico", icon);
    page.body += "<img src=\"/i" + std::to_string(i) + ".ico\">";
  }
  web.Route("/icons", page);
  page.body = "<body bgcolor=\"#1060c0\"><img src=\"/pic.png\"></body>";
  web.Route("/banner", page);
  LoopbackHttpServer::Answer picture;
  picture.contentType = "image/png";
  picture.body = PngOf(40, 20, Qt::red);
  web.Route("/pic.png", picture);

  QTemporaryDir folder;
  StubServerProcess server(QStringList{
      WriteBannerLogins(folder, {web.Url("/variant"), web.Url("/icons"), web.Url("/banner")})});
  LobbyRun lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  ASSERT_TRUE(lobby.WaitFor("banner: the page tables nested deeper than 3; not shown", 30000))
      << lobby.output << server.Output();
  std::smatch m;
  ASSERT_TRUE(std::regex_search(lobby.output, m, std::regex(R"(started (\d+) at)")));
  const int pid = std::stoi(m[1]);
  const long usual = StatusKilobytes(pid, "VmRSS");

  // The icons' page, once its icons came, shows as its background alone; then the valid page.
  auto asked = [&](const std::string& path) {
    const std::vector<std::string> requests = web.Requests();
    return std::count(requests.begin(), requests.end(), path) > 0;
  };
  auto requests = [&] {
    std::string all;
    for (const std::string& r : web.Requests()) all += r + " ";
    return all;
  };
  server.Cue();
  const QImage icons = GrabWhen(
      kBannerPage,
      [&](const QImage& banner) {
        return asked("/i15.ico") && Count(banner, PageBlue) > 80 * 78 / 4;
      },
      30000);
  ASSERT_TRUE(asked("/i15.ico")) << requests() << "\n" << lobby.output;
  EXPECT_GT(Count(icons, PageBlue), 80 * 78 / 4) << "the icons' page did not show";
  server.Cue();
  const QImage table = GrabWhen(
      kTableWindowArea,
      [&](const QImage& shot) {
        const QImage banner = shot.copy(kBannerPage);
        return Count(banner, PageBlue) > 80 * 78 / 4 && Count(banner, PureRed) >= 40 * 20 / 2;
      },
      30000);
  ASSERT_TRUE(asked("/pic.png")) << requests() << "\n" << lobby.output;

  SaveScreenshot(table, "banner_bounds");
  const QImage banner = table.copy(kBannerPage);
  EXPECT_GT(Count(banner, PageBlue), 80 * 78 / 4) << "no banner page; see banner_bounds.png";
  EXPECT_GE(Count(banner, PureRed), 40 * 20 / 2) << "no banner picture; see banner_bounds.png";

  // The icons' pictures would take 16 x 125 MB; the program grew by far less than one.
  const long peak = StatusKilobytes(pid, "VmHWM");
  EXPECT_LT(peak - usual, 100 * 1024) << "usual " << usual << " kB, peak " << peak << " kB";
  // No page work ran past its 2 s budget of CPU.
  double busiest = 0;
  for (const auto& [name, seconds] : WorkerThreadSeconds(pid)) {
    EXPECT_LT(seconds, 2.5) << name;
    busiest = std::max(busiest, seconds);
  }
  std::cout << "usual RSS " << usual << " kB, peak " << peak << " kB; busiest thread but the "
            << "main one " << busiest << " s of CPU" << std::endl;

  CloseTableAndCheck(lobby, server);
}

}  // namespace
}  // namespace varlemo::e2e
