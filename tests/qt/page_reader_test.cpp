// The banner's page reader, a child process of the table: hostile pages on the real reader,
// and stand-in readers that crash, hang or write what they should not. None of them is shown,
// nothing of them runs once the table has given them up, the table's loop keeps its pace
// meanwhile, and the next valid page shows.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "banner_run.h"
#include "platform/qt/page_pipe.h"
#include "support/huge_png.h"
#include "support/loopback_http_server.h"
#include "support/plain_png.h"
#include "support/process_runs.h"

namespace varlemo::qt::testing {
namespace {

using varlemo::testing::LoopbackHttpServer;

std::string Times(const std::string& text, int count) {
  std::string all;
  all.reserve(text.size() * count);
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// The loop's longest wait between the ticks of a 10 ms timer while it runs.
struct LoopTicks {
  LoopTicks() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    });
    clock.start();
    timer.start(10);
  }
  QTimer timer;
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longest = 0;
};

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
  PageReaderServer() {
    server.Route("/valid",
                 Html("<body bgcolor=\"#1060c0\"><p>牌局</p><img src=\"/pic.png\"></body>"));
    server.Route("/pic.png", PngAnswer(varlemo::testing::PngOf(40, 20, Qt::red)));
  }
  // The valid page shows: its background and its picture.
  void ExpectTheValidPageShows(BannerRun& run) {
    ASSERT_EQ(run.Load(server.Url("/valid")), "complete") << run.banner.LastError().toStdString();
    EXPECT_GT(CountColor(run.banner.Picture(), kPageBlue), 82 * 80 / 4);
    EXPECT_GE(CountColor(run.banner.Picture(), Qt::red), 40 * 20 / 2);
  }
  LoopbackHttpServer server;
};

TEST_F(PageReaderServer, HostilePagesStayWithinTheirLimitsAndTheNextPageShows) {
  // 500 style rules matched over 30,000 nested blocks: minutes of reading.
  std::string rules;
  for (int i = 0; i < 500; ++i)
    rules += "div div div div span.c" + std::to_string(i) + " { color: red }\n";
  server.Route("/reading", Html("<style>" + rules + "</style>" + Times("<div>", 30000) + "x"));
  // Tables nested 24 deep, each beside a cell: read at once, laid out for minutes.
  server.Route("/layout", Html(Times("<table><tr><td>x</td><td>", 24) + "y"));
  server.Route("/deep", Html(Times("<div>", 100000) + "deep"));
  // 16 pictures of 31 million pixels each: left out before they are decoded.
  const std::string huge = varlemo::testing::HugeBlankPng();
  ASSERT_FALSE(huge.empty());
  std::string bombs = "<body bgcolor=\"#1060c0\">";
  for (int i = 0; i < 16; ++i) {
    server.Route("/huge" + std::to_string(i) + ".png", PngAnswer(huge));
    bombs += "<img src=\"/huge" + std::to_string(i) + ".png\">";
  }
  server.Route("/images", Html(bombs + "</body>"));

  const struct {
    const char* path;
    const char* outcome;
  } cases[] = {
      {"/reading", "refused"},
      {"/layout", "refused"},
      {"/deep", "refused"},
      {"/images", "complete"},  // without its pictures
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    BannerLimits limits;
    limits.maxBytes = 1024 * 1024;  // room for a page nested 100,000 deep
    BannerRun run(limits);
    Readers readers(run.banner);
    LoopTicks ticks;
    const std::string outcome = run.Load(server.Url(c.path), 30000);
    const qint64 ended = readers.clock.elapsed();
    EXPECT_EQ(outcome, c.outcome) << run.banner.LastError().toStdString();
    EXPECT_LT(ticks.longest, 100) << "the loop stood still";
    ASSERT_EQ(readers.started.size(), 1u);
    const auto [pid, started] = readers.started.front();
    // The reader is given up at its deadline at the latest, and is gone with the outcome.
    EXPECT_LE(ended - started, limits.reader.stepMilliseconds + 1000);
    EXPECT_FALSE(varlemo::testing::ProcessRuns(pid)) << "reader " << pid << " still runs";
    if (outcome == "refused") {
      ASSERT_EQ(run.logged.size(), 1u);
      EXPECT_NE(run.logged.front().find("the page reader "), std::string::npos);
      std::cout << c.path << ": " << run.logged.front() << " after " << ended - started << " ms"
                << std::endl;
    } else {
      EXPECT_GT(CountColor(run.banner.Picture(), kPageBlue), 82 * 80 / 4);
    }
    ExpectTheValidPageShows(run);
  }
}

// A reader that misbehaves, chosen in place of the real one, shows nothing and says why in
// one line; the next page, with a reader of its own, shows.
TEST_F(PageReaderServer, AReaderThatCrashesHangsOrWritesNonsenseShowsNothing) {
  const struct {
    const char* mode;
    const char* why;
  } cases[] = {
      {"crash", "crashed"},
      {"hang", "took more than 1500 ms"},
      {"spin", "of CPU"},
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
    limits.reader.stepMilliseconds = c.mode == std::string("spin") ? 10000 : 1500;
    BannerRun run(limits);
    Readers readers(run.banner);
    EXPECT_EQ(run.Load(server.Url("/valid")), "refused");
    ASSERT_EQ(run.logged.size(), 1u);
    EXPECT_NE(run.logged.front().find(c.why), std::string::npos) << run.logged.front();
    for (const auto& reader : readers.started)
      EXPECT_FALSE(varlemo::testing::ProcessRuns(reader.pid));
    BannerRun next;
    ExpectTheValidPageShows(next);
  }
}

// The reader holds none of the table's descriptors: a page that took it over would find
// nothing of the table's to use.
TEST_F(PageReaderServer, AReaderHoldsNoneOfTheTablesDescriptors) {
  const int inherited = open("/dev/null", O_RDONLY);  // as a descriptor left without CLOEXEC
  ASSERT_GE(inherited, 0);
  BannerLimits limits;
  limits.reader.program = PAGE_READER_STAND_IN;
  limits.reader.arguments = {"descriptors"};
  BannerRun run(limits);
  EXPECT_EQ(run.Load(server.Url("/valid")), "refused");
  close(inherited);
  ASSERT_EQ(run.logged.size(), 1u);
  EXPECT_NE(run.logged.front().find("descriptors 0 1 2;"), std::string::npos) << run.logged.front();
}

// The reader's memory is bounded by the kernel: with too little, it cannot even start.
TEST_F(PageReaderServer, AReaderOverItsMemoryShowsNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's build bounds the reader's resident memory, looked at now and then";
#endif
  BannerLimits limits;
  limits.reader.memoryBytes = 16 * 1024 * 1024;
  BannerRun run(limits);
  EXPECT_EQ(run.Load(server.Url("/valid")), "refused");
  ASSERT_EQ(run.logged.size(), 1u);
  std::cout << run.logged.front() << std::endl;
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

}  // namespace
}  // namespace varlemo::qt::testing
