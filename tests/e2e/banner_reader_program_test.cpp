// The banner's page reader on the real program, on an X server of its own (run under
// xvfb-run): the server's logins name, one after the other, a page whose reading runs for
// minutes, one whose layout runs for minutes, one nested 50,000 deep, a page of icons each
// holding a picture of 31 million pixels, and a valid page. Each hostile page is given up
// within its reader's limits, no reader runs past them, the icons' page shows without its
// icons, and the valid page shows in the banner's corner. However the program ends, no reader
// of it is left.

#include <gtest/gtest.h>
#include <signal.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <regex>
#include <thread>

#include "banner_logins.h"
#include "lobby_run.h"
#include "page_readers.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "support/huge_png.h"
#include "support/loopback_http_server.h"
#include "support/plain_png.h"
#include "support/process_runs.h"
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

std::string Times(const std::string& text, int count) {
  std::string all;
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// The hostile pages and a valid one on a web server of the test.
struct BannerHost {
  BannerHost() {
    LoopbackHttpServer::Answer page;
    std::string rules;
    for (int i = 0; i < 500; ++i)
      rules += "div div div div span.c" + std::to_string(i) + " { color: red }\n";
    page.body = "<style>" + rules + "</style>" + Times("<div>", 30000) + "x";
    web.Route("/reading", page);
    page.body = Times("<table><tr><td>x</td><td>", 24) + "y";
    web.Route("/layout", page);
    page.body = Times("<div>", 50000) + "deep";
    web.Route("/deep", page);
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
  }
  bool Asked(const std::string& path) {
    const std::vector<std::string> requests = web.Requests();
    return std::count(requests.begin(), requests.end(), path) > 0;
  }
  LoopbackHttpServer web;
};

int TablePid(const LobbyRun& lobby) {
  std::smatch m;
  if (!std::regex_search(lobby.output, m, std::regex(R"(started (\d+) at)"))) return 0;
  return std::stoi(m[1]);
}

// The program, logged in once for each of the pages in turn, its window up, and a watch on
// its page readers.
struct BannerProgram {
  explicit BannerProgram(const std::vector<std::string>& pages)
      : server(QStringList{WriteBannerLogins(folder, pages)}),
        lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X) {
    lobby.BringUpTheTable();
    if (lobby.WaitFor("started ", 30000)) pid = TablePid(lobby);
    if (pid > 0) readers = std::make_unique<PageReaderWatch>(pid);
  }
  QTemporaryDir folder;
  StubServerProcess server;
  LobbyRun lobby;
  int pid = 0;
  std::unique_ptr<PageReaderWatch> readers;
};

// The reader's time on the clock for a step, and the second the test allows beyond it.
constexpr auto kReaderDeadline = std::chrono::milliseconds(5000 + 1000);

TEST(BannerReaderProgram, HostilePagesAreGivenUpAndTheValidPageShows) {
  BannerHost host;
  const std::vector<std::string> hostile = {"/reading", "/layout", "/deep"};
  std::vector<std::string> pages;
  for (const std::string& path : hostile) pages.push_back(host.web.Url(path));
  for (const char* path : {"/icons", "/banner", "/layout"}) pages.push_back(host.web.Url(path));
  BannerProgram program(pages);
  auto& [folder, server, lobby, pid, readers] = program;
  ASSERT_GT(pid, 0) << lobby.output;
  const long usual = StatusKilobytes(pid, "VmRSS");

  // Each hostile page is given up, and says why; the next is cued once it was.
  for (size_t i = 0; i < hostile.size(); ++i) {
    ASSERT_TRUE(lobby.WaitFor("; not shown", 30000, i + 1)) << hostile[i] << "\n"
                                                            << lobby.output << server.Output();
    server.Cue();
  }
  const QImage icons = GrabWhen(
      kBannerPage,
      [&](const QImage& banner) {
        return host.Asked("/i15.ico") && Count(banner, PageBlue) > 80 * 78 / 4;
      },
      30000);
  EXPECT_GT(Count(icons, PageBlue), 80 * 78 / 4) << "the icons' page did not show";
  server.Cue();
  const QImage table = GrabWhen(
      kTableWindowArea,
      [&](const QImage& shot) {
        const QImage banner = shot.copy(kBannerPage);
        return Count(banner, PageBlue) > 80 * 78 / 4 && Count(banner, PureRed) >= 40 * 20 / 2;
      },
      30000);
  SaveScreenshot(table, "banner_reader");
  const QImage banner = table.copy(kBannerPage);
  EXPECT_GT(Count(banner, PageBlue), 80 * 78 / 4) << "no banner page; see banner_reader.png";
  EXPECT_GE(Count(banner, PureRed), 40 * 20 / 2) << "no banner picture; see banner_reader.png";
  // What the program said of each page it gave up.
  for (size_t at = 0; (at = lobby.output.find("banner: ", at)) != std::string::npos; ++at)
    std::cout << lobby.output.substr(at, lobby.output.find('\n', at) - at) << std::endl;

  // The table read and decoded nothing of the pages itself: the icons' pictures alone would
  // take 16 x 125 MB.
  const long peak = StatusKilobytes(pid, "VmHWM");
  EXPECT_LT(peak - usual, 100 * 1024) << "usual " << usual << " kB, peak " << peak << " kB";

  // One reader a page, none past its deadline.
  const auto seen = readers->Readers();
  EXPECT_GE(seen.size(), 5u);
  for (const auto& [reader, times] : seen) {
    EXPECT_LE(times.last - times.first, kReaderDeadline) << "reader " << reader;
    EXPECT_FALSE(testing::ProcessRuns(reader)) << "reader " << reader << " still runs";
  }

  // The program ends while a hostile page is being laid out: its reader goes with it.
  server.Cue();
  const std::vector<int> running = readers->WaitForRunning(kReaderDeadline);
  ASSERT_EQ(running.size(), 1u) << lobby.output;
  CloseTableAndCheck(lobby, server);
  EXPECT_FALSE(testing::ProcessRuns(running.front())) << "the reader outlived the program";
}

// However the program ends, the reader of the page it was reading ends with it.
class ProgramEnd : public ::testing::TestWithParam<const char*> {};

TEST_P(ProgramEnd, LeavesNoPageReader) {
  BannerHost host;
  BannerProgram program({host.web.Url("/layout")});
  auto& [folder, server, lobby, pid, readers] = program;
  ASSERT_GT(pid, 0) << lobby.output;
  const std::vector<int> running = readers->WaitForRunning(kReaderDeadline);
  ASSERT_EQ(running.size(), 1u) << lobby.output;

  const std::string how = GetParam();
  if (how == "SIGTERM") {
    QuitAndCheck(lobby, server);
  } else {
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    EXPECT_TRUE(lobby.WaitFor("client ended", 30000)) << lobby.output;
  }
  // The reader, a child of the program, is ended at once and reaped by whoever takes it up.
  const auto ended = std::chrono::steady_clock::now();
  while (testing::ProcessRuns(running.front()) &&
         std::chrono::steady_clock::now() - ended < std::chrono::seconds(1))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(testing::ProcessRuns(running.front())) << "the reader outlived the program";
}

INSTANTIATE_TEST_SUITE_P(ByTerminationOrKill, ProgramEnd, ::testing::Values("SIGTERM", "SIGKILL"));

}  // namespace
}  // namespace varlemo::e2e
