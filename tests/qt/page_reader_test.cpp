// The banner's page reader, a child process of the table: hostile pages on the real reader,
// and stand-in readers that crash, hang or write what they should not. None of them is shown,
// each reader has ended and been reaped when its outcome is heard, the table's loop never
// waits for a reader meanwhile, and the next valid page shows.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "banner_run.h"
#include "platform/qt/page_pipe.h"
#include "platform/qt/sanitized_build.h"
#include "support/banner_pages.h"
#include "support/huge_png.h"
#include "support/loop_ticks.h"
#include "support/loopback_http_server.h"
#include "support/proc_files.h"

namespace varlemo::qt::testing {
namespace {

using varlemo::testing::LoopbackHttpServer;
using varlemo::testing::LoopTicks;
using varlemo::testing::ProcessGone;

// A page that stands its reader still, or runs it for minutes, shows as a loop that waits
// seconds; a loop that never waits a second between the ticks of a 10 ms timer took no part.
constexpr qint64 kLoopStandsStill = 1000;
// What the killing and the reaping of a reader, which runs at a lower priority, may add to its
// deadline on a busy machine. A reader left running would run on for minutes, or to its CPU
// limit: many times the deadline on such a machine.
constexpr qint64 kReaperSlack = 3000;
// The CPU time a killed reader may still use; one left running uses the rest of its 2 s.
constexpr double kKilledReaderCpu = 0.5;

// The readers a banner started, and when.
struct Readers {
  explicit Readers(QtWebBanner& banner) {
    clock.start();
    banner.SetReaderListener([this](qint64 pid) { started.push_back({pid, clock.elapsed()}); });
  }
  struct Started {
    qint64 pid;
    qint64 at;
  };
  QElapsedTimer clock;
  std::vector<Started> started;
};

struct PageReaderServer : ::testing::Test {
  PageReaderServer() { varlemo::testing::RouteValidBannerPage(server, "/valid"); }
  // The valid page shows: its background and its picture.
  void ExpectTheValidPageShows(BannerRun& run) {
    ASSERT_EQ(run.Load(server.Url("/valid")), "complete") << run.banner.LastError().toStdString();
    EXPECT_GT(CountColor(run.banner.Picture(), kPageBlue), 82 * 80 / 4);
    EXPECT_GE(CountColor(run.banner.Picture(), Qt::red), 40 * 20 / 2);
  }
  LoopbackHttpServer server;
};

TEST_F(PageReaderServer, HostilePagesStayWithinTheirLimitsAndTheNextPageShows) {
  server.Route("/reading", Html(varlemo::testing::ReadingForMinutesPage()));
  server.Route("/layout", Html(varlemo::testing::LayoutForMinutesPage()));
  server.Route("/deep", Html(varlemo::testing::NestedPage(100000)));
  // 16 pictures of 31 million pixels each: left out before they are decoded.
  const std::string huge = varlemo::testing::HugeBlankPng();
  ASSERT_FALSE(huge.empty());
  varlemo::testing::RouteSixteenPictures(server, "/images", PngAnswer(huge));

  const struct {
    const char* path;
    // "overtaken": the valid page is navigated to while the page's reader runs.
    std::string outcome;
  } cases[] = {
      {"/reading", "refused"},  {"/layout", "refused"},
      {"/deep", "refused"},     {"/images", "complete"},  // without its pictures
      {"/layout", "overtaken"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + (" " + c.outcome));
    BannerLimits limits;
    limits.maxBytes = 1024 * 1024;  // room for a page nested 100,000 deep
    BannerRun run(limits);
    Readers readers(run.banner);
    LoopTicks ticks;
    if (c.outcome == "overtaken") {
      run.banner.Navigate(server.Url(c.path));
      ASSERT_TRUE(QTest::qWaitFor([&] { return !readers.started.empty(); }, 10000));
      varlemo::testing::EndWatch first(readers.started.front().pid);
      ExpectTheValidPageShows(run);
      // The first page's reader was killed without a word, and goes.
      EXPECT_TRUE(QTest::qWaitFor([&] { return first.Gone(); }, 30000))
          << "the first page's reader " << readers.started.front().pid << " is still there";
      EXPECT_LT(first.CpuAtStart(), 2 * kKilledReaderCpu);
      EXPECT_LT(first.CpuSince(), kKilledReaderCpu) << "the first page's reader ran on";
      EXPECT_TRUE(run.logged.empty()) << run.logged.front();
      EXPECT_EQ(readers.started.size(), 2u);
      EXPECT_LT(ticks.longest, kLoopStandsStill) << "the loop stood still";
      continue;
    }
    const std::string outcome = run.Load(server.Url(c.path), 30000);
    const qint64 ended = readers.clock.elapsed();
    EXPECT_EQ(outcome, c.outcome) << run.banner.LastError().toStdString();
    EXPECT_LT(ticks.longest, kLoopStandsStill) << "the loop stood still";
    ASSERT_EQ(readers.started.size(), 1u);
    const auto [pid, started] = readers.started.front();
    // The reader is given up at its deadline at the latest, and has been reaped when its
    // outcome is heard.
    EXPECT_LE(ended - started, limits.reader.pageMilliseconds + kReaperSlack);
    EXPECT_TRUE(ProcessGone(pid)) << "reader " << pid << " still there";
    if (outcome == "refused") {
      ASSERT_EQ(run.logged.size(), 1u);
      EXPECT_NE(run.logged.front().find("the page reader "), std::string::npos);
      std::cout << c.path << ": " << run.logged.front() << " after " << ended - started
                << " ms; the loop waited at most " << ticks.longest << " ms" << std::endl;
    } else {
      EXPECT_GT(CountColor(run.banner.Picture(), kPageBlue), 82 * 80 / 4);
    }
    ExpectTheValidPageShows(run);
  }
}

// A reader that misbehaves, chosen in place of the real one, shows nothing and says why in
// one line once it has ended; the next page, with a reader of its own, shows.
TEST_F(PageReaderServer, AReaderThatCrashesHangsOrWritesNonsenseShowsNothing) {
  const struct {
    const char* mode;
    const char* why;
  } cases[] = {
      {"crash", "crashed (Aborted)"},
      {"hang", "took more than 1500 ms"},
      {"spin", "used more than 1 s of CPU"},
      {"killed", "was ended by a signal from outside its limits (Killed)"},
      {"not-confined", "could not be confined, so it did not start (status 125)"},
      {"garbage", "wrote nonsense"},
      {"flood", "wrote more than"},
      {"wrong-size", "a picture of another size"},
      {"silent", "ended without a picture"},
      {"", "could not start"},  // no reader at that place
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    BannerLimits limits;
    limits.reader.program = *c.mode ? PAGE_READER_STAND_IN : "/nonexistent/page-reader";
    limits.reader.arguments = {c.mode};
    limits.reader.cpuSeconds = 1;
    // Every outcome but the hang's comes from the reader, before the clock's, however slowly
    // a busy machine runs it.
    const bool hang = c.mode == std::string("hang");
    limits.reader.pageMilliseconds = hang ? 1500 : 60000;
    limits.loadMilliseconds = 90000;
    BannerRun run(limits);
    Readers readers(run.banner);
    EXPECT_EQ(run.Load(server.Url("/valid"), 90000), "refused");
    ASSERT_EQ(run.logged.size(), 1u);
    EXPECT_NE(run.logged.front().find(c.why), std::string::npos) << run.logged.front();
    for (const auto& reader : readers.started)
      EXPECT_TRUE(ProcessGone(reader.pid)) << "reader " << reader.pid << " still there";
    BannerRun next;
    ExpectTheValidPageShows(next);
  }
}

// Sets environment variables for the life of the object, and puts back what was there.
class EnvironmentFor {
 public:
  explicit EnvironmentFor(const std::map<QByteArray, QByteArray>& values) {
    for (const auto& [name, value] : values) {
      before_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
      if (value.isNull())
        qunsetenv(name);
      else
        qputenv(name, value);
    }
  }
  ~EnvironmentFor() {
    for (const auto& [name, value] : before_)
      if (value)
        qputenv(name, *value);
      else
        qunsetenv(name);
  }

 private:
  std::map<QByteArray, std::optional<QByteArray>> before_;
};

// The reader has nothing of the table's but the page: none of its descriptors, nothing of its
// display or session, and not its folder. A page that took the reader over would find
// nothing of the table's to use.
TEST_F(PageReaderServer, AReaderHoldsNothingOfTheTables) {
  const int inherited = open("/dev/null", O_RDONLY);  // as a descriptor left without CLOEXEC
  ASSERT_GE(inherited, 0);
  // A desktop session's table, with a locale of its own.
  const EnvironmentFor session({{"DISPLAY", ":7"},
                                {"XAUTHORITY", "/home/player/.Xauthority"},
                                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"},
                                {"HOME", "/home/player"},
                                {"LANG", "zh_CN.UTF-8"},
                                {"LANGUAGE", {}},
                                {"LC_ALL", {}},
                                {"LC_CTYPE", "zh_CN.UTF-8"}});
  std::string environment = "LANG=zh_CN.UTF-8 LC_CTYPE=zh_CN.UTF-8 QT_QPA_PLATFORM=offscreen";
#ifdef VARLEMO_SANITIZED_BUILD
  environment = "ASAN_OPTIONS=";  // and the rest after it
#endif
  const struct {
    const char* mode;
    std::string said;
  } cases[] = {
      {"descriptors", "descriptors 0 1 2;"},
      {"environment", "folder /; environment " + environment},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    BannerLimits limits;
    limits.reader.program = PAGE_READER_STAND_IN;
    limits.reader.arguments = {c.mode};
    BannerRun run(limits);
    EXPECT_EQ(run.Load(server.Url("/valid")), "refused");
    ASSERT_EQ(run.logged.size(), 1u);
    EXPECT_NE(run.logged.front().find(c.said), std::string::npos) << run.logged.front();
  }
  close(inherited);
}

// The reader's memory is bounded by the kernel: a reader that starts and shows a valid page
// within the bound runs out of memory on a page of 200,000 paragraphs, and says so.
TEST_F(PageReaderServer, AReaderThatRunsOutOfMemoryShowsNothing) {
#ifdef VARLEMO_SANITIZED_BUILD
  GTEST_SKIP() << "a sanitizer's build bounds the reader's resident memory, looked at now and then";
#endif
  server.Route("/paragraphs", Html(varlemo::testing::Times("<p>x", 200000)));
  BannerLimits limits;
  limits.maxBytes = 1024 * 1024;
  limits.reader.memoryBytes = 128 * 1024 * 1024;
  // The outcome is the reader's, however slowly a busy machine runs it.
  limits.reader.pageMilliseconds = 60000;
  limits.loadMilliseconds = 90000;
  BannerRun run(limits);
  Readers readers(run.banner);
  ExpectTheValidPageShows(run);
  EXPECT_EQ(run.Load(server.Url("/paragraphs"), 90000), "refused");
  ASSERT_EQ(run.logged.size(), 1u);
  EXPECT_EQ(run.logged.front(), "the page reader ran out of memory; not shown");
  ASSERT_EQ(readers.started.size(), 2u);
  EXPECT_TRUE(ProcessGone(readers.started.back().pid));
  ExpectTheValidPageShows(run);
}

// The messages between the table and its reader arrive in pieces; anything else spoils the
// stream for good.
TEST(PageMessages, AreReadInPiecesAndNonsenseSpoilsTheStream) {
  const QByteArray names = EncodePageMessage({PageMessageKind::Names, {"a", "", "bcd"}});
  const QByteArray draw = EncodePageMessage({PageMessageKind::Draw, {}});
  PageMessageReader reader(1024);
  std::vector<PageMessage> messages;
  for (char byte : names + draw) ASSERT_TRUE(reader.Feed(QByteArray(1, byte), messages, nullptr));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].fields, (std::vector<QByteArray>{"a", "", "bcd"}));
  EXPECT_EQ(messages[1].kind, PageMessageKind::Draw);

  const struct {
    const char* name;
    QByteArray bytes;
  } spoilt[] = {
      {"unknown kind", QByteArray("Z\0\0\0\0", 5)},
      {"over the size", EncodePageMessage({PageMessageKind::Image, {QByteArray(2000, 'x')}})},
      {"fields past the body", QByteArray("N\x04\0\0\0\x09\0\0\0", 9)},
      {"a field's length cut", QByteArray("N\x02\0\0\0\x01\0", 7)},
  };
  for (const auto& c : spoilt) {
    PageMessageReader fresh(1024);
    std::vector<PageMessage> none;
    QString why;
    EXPECT_FALSE(fresh.Feed(c.bytes, none, &why)) << c.name;
    EXPECT_TRUE(none.empty()) << c.name;
    EXPECT_FALSE(fresh.Feed(draw, none, &why)) << c.name << ": spoilt for good";
  }
}

// All a reader may write for a page carries the most names of the longest length and the
// picture of the largest place; a page for a larger place, or with more images, is no page.
TEST(PageMessages, TheReadersOutputCarriesThePictureOfTheLargestPlace) {
  std::vector<QByteArray> longest(kMaxPageImages, QByteArray(kMaxImageNameBytes, 'n'));
  QImage largest(kMaxPlaceSide, kMaxPlaceSide, QImage::Format_ARGB32_Premultiplied);
  largest.fill(Qt::red);
  const QByteArray output = EncodePageMessage({PageMessageKind::Names, longest}) +
                            EncodePageMessage(PictureMessageOf(largest));
  EXPECT_LE(output.size(), kMaxReaderOutputBytes);
  PageMessageReader reader(kMaxReaderOutputBytes);
  std::vector<PageMessage> messages;
  ASSERT_TRUE(reader.Feed(output, messages, nullptr));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(PictureOf(messages[1], largest.size()), largest);

  const struct {
    const char* name;
    QSize view;
    int images;
    bool page;
  } pages[] = {
      {"the largest place", {kMaxPlaceSide, kMaxPlaceSide}, kMaxPageImages, true},
      {"too wide", {kMaxPlaceSide + 1, 80}, 16, false},
      {"too high", {82, kMaxPlaceSide + 1}, 16, false},
      {"no place", {0, 80}, 16, false},
      {"too many images", {82, 80}, kMaxPageImages + 1, false},
  };
  for (const auto& c : pages) {
    PageSource source;
    source.view = c.view;
    PageMessage message = PageMessageOf(source);
    // The image count, as a reader may be told it whatever the table's side allows.
    message.fields[5] = QByteArray(4, '\0');
    qToLittleEndian(static_cast<quint32>(c.images), message.fields[5].data());
    EXPECT_EQ(PageSourceOf(message).has_value(), c.page) << c.name;
  }
}

}  // namespace
}  // namespace varlemo::qt::testing
