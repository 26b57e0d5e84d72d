// The banner's page reader on the real program, on an X server of its own (run under
// xvfb-run): the server's logins name, one after the other, a page whose reading runs for
// minutes, one whose layout runs for minutes, one nested 50,000 deep, a page of icons each
// holding a picture of 31 million pixels, a page whose layout runs for minutes and which the
// valid page replaces while its reader runs, and the valid page. Each hostile page is given up
// within its reader's limits, its reader reaped by then, no reader runs past its deadline,
// the icons' page shows without its icons, and the valid page shows in the banner's corner.
// However the program ends, no reader of it is left running.

#include <gtest/gtest.h>
#include <signal.h>

#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>

#include "banner_logins.h"
#include "lobby_run.h"
#include "page_readers.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "support/banner_pages.h"
#include "support/huge_png.h"
#include "support/loopback_http_server.h"
#include "support/proc_files.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

using testing::LoopbackHttpServer;
using testing::ProcessGone;

// A figure of /proc/<pid>/status, in kB; -1 when it cannot be read.
long StatusKilobytes(int pid, const std::string& field) {
  const std::optional<std::string> status = testing::ReadProcFile(pid, "status");
  const size_t at = status ? status->find("\n" + field + ":") : std::string::npos;
  return at == std::string::npos ? -1 : std::stol(status->substr(at + field.size() + 2));
}

// The hostile pages and a valid one on a web server of the test.
struct BannerHost {
  BannerHost() {
    LoopbackHttpServer::Answer page;
    page.body = testing::ReadingForMinutesPage();
    web.Route("/reading", page);
    page.body = testing::LayoutForMinutesPage();
    web.Route("/layout", page);
    page.body = testing::NestedPage(50000);
    web.Route("/deep", page);
    LoopbackHttpServer::Answer icon;
    icon.contentType = "image/x-icon";
    icon.body = testing::IconHoldingPng(testing::HugeBlankPng(), 16);
    testing::RouteSixteenPictures(web, "/icons", icon);
    testing::RouteValidBannerPage(web, "/banner");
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

// A reader's time on the clock for its whole page, and what its killing and reaping may add
// on a busy machine (it runs at a lower priority). A reader left running would run on for
// minutes, or to its CPU limit: many times the deadline on such a machine.
constexpr auto kReaderDeadline = std::chrono::milliseconds(10000 + 3000);

// Waits until the reader of the layout page lays it out: it has used a fifth of a second of
// CPU, far more than reading the page takes. Only then would a reader left behind run on
// rather than end when its table's pipe closes.
void WaitUntilLayingOut(int reader) {
  EXPECT_TRUE(WaitUntil(
      [&] {
        const std::optional<testing::ProcStat> stat = testing::ReadProcStat(reader);
        return !stat || stat->cpuSeconds >= 0.2;
      },
      30000));
}

// Expects a reader that was killed, or whose program ended, to end: it stops running within
// the time, using next to no CPU meanwhile (left running, it would use the rest of its 2 s).
void ExpectItEnds(testing::EndWatch& reader, const char* what, bool reaped) {
  EXPECT_TRUE(WaitUntil([&] { return reaped ? reader.Gone() : reader.Stopped(); }, 30000))
      << what << " is still there";
  EXPECT_LT(reader.CpuAtStart(), 1.0) << what;
  EXPECT_LT(reader.CpuSince(), 0.5) << what << " ran on";
  std::cout << what << ": " << reader.CpuAtStart() << " s of CPU when it was to end, "
            << reader.CpuSince() << " s after" << std::endl;
}

TEST(BannerReaderProgram, HostilePagesAreGivenUpAndTheValidPageShows) {
  BannerHost host;
  const std::vector<std::string> hostile = {"/reading", "/layout", "/deep"};
  std::vector<std::string> pages;
  for (const std::string& path : hostile) pages.push_back(host.web.Url(path));
  for (const char* path : {"/icons", "/layout", "/banner", "/layout"})
    pages.push_back(host.web.Url(path));
  BannerProgram program(pages);
  auto& [folder, server, lobby, pid, readers] = program;
  ASSERT_GT(pid, 0) << lobby.output;
  const long usual = StatusKilobytes(pid, "VmRSS");

  // Each hostile page is given up, and says why once its reader has been reaped; the next is
  // cued then.
  for (size_t i = 0; i < hostile.size(); ++i) {
    ASSERT_TRUE(lobby.WaitFor("; not shown", 30000, i + 1)) << hostile[i] << "\n"
                                                            << lobby.output << server.Output();
    for (const auto& [reader, times] : readers->Readers())
      EXPECT_TRUE(ProcessGone(reader)) << hostile[i] << ": reader " << reader << " still there";
    server.Cue();
  }
  const QImage icons = GrabWhen(
      kBannerPage,
      [&](const QImage& banner) {
        return host.Asked("/icons/15") && Count(banner, PageBlue) > 80 * 78 / 4;
      },
      30000);
  EXPECT_GT(Count(icons, PageBlue), 80 * 78 / 4) << "the icons' page did not show";

  // A page whose layout runs for minutes is replaced by the valid page while its reader runs:
  // that reader goes without a word, and the valid page shows.
  server.Cue();
  const std::vector<int> replaced = readers->WaitForRunning(kReaderDeadline);
  ASSERT_EQ(replaced.size(), 1u) << "no reader for the page to replace\n" << lobby.output;
  testing::EndWatch replacedReader(replaced.front());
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
  ExpectItEnds(replacedReader, "the replaced page's reader", true);
  EXPECT_EQ(Occurrences(lobby.output, "; not shown"), hostile.size()) << lobby.output;
  // What the program said of each page it gave up.
  for (size_t at = 0; (at = lobby.output.find("banner: ", at)) != std::string::npos; ++at)
    std::cout << lobby.output.substr(at, lobby.output.find('\n', at) - at) << std::endl;

  // The table read and decoded nothing of the pages itself: the icons' pictures alone would
  // take 16 x 125 MB.
  const long peak = StatusKilobytes(pid, "VmHWM");
  EXPECT_LT(peak - usual, 100 * 1024) << "usual " << usual << " kB, peak " << peak << " kB";

  // One reader a page, none past its deadline.
  const auto seen = readers->Readers();
  EXPECT_GE(seen.size(), 6u);
  for (const auto& [reader, times] : seen) {
    EXPECT_LE(times.last - times.first, kReaderDeadline) << "reader " << reader;
    EXPECT_TRUE(ProcessGone(reader)) << "reader " << reader << " still there";
  }

  // The program ends while a hostile page is being laid out: its reader goes with it.
  server.Cue();
  const std::vector<int> running = readers->WaitForRunning(kReaderDeadline);
  ASSERT_EQ(running.size(), 1u) << lobby.output;
  WaitUntilLayingOut(running.front());
  testing::EndWatch reader(running.front());
  CloseTableAndCheck(lobby, server);
  ExpectItEnds(reader, "the reader of the program that ended", false);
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

  WaitUntilLayingOut(running.front());

  testing::EndWatch reader(running.front());
  if (GetParam() == std::string("SIGTERM")) {
    QuitAndCheck(lobby, server);
  } else {
    ASSERT_EQ(kill(pid, SIGKILL), 0);
    EXPECT_TRUE(lobby.WaitFor("client ended", 30000)) << lobby.output;
  }
  // The reader, a child of the program, is ended with it; whoever takes it up reaps it in its
  // own time.
  ExpectItEnds(reader, "the reader of the program that ended", false);
}

INSTANTIATE_TEST_SUITE_P(ByTerminationOrKill, ProgramEnd, ::testing::Values("SIGTERM", "SIGKILL"));

}  // namespace
}  // namespace varlemo::e2e
