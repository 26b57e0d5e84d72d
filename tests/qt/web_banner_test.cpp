// The web banner on Qt against a small HTTP server on the loopback: what it loads, what it
// refuses, and the page drawn in the banner's corner of a table.

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "mirror_fixture.h"
#include "platform/banner_markup.h"
#include "platform/qt/banner_image.h"
#include "platform/qt/page_worker.h"
#include "platform/qt/qt_web_banner.h"
#include "support/huge_png.h"
#include "support/loopback_http_server.h"

namespace varlemo::qt::testing {
namespace {

using varlemo::testing::LoopbackHttpServer;

std::string Png(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

LoopbackHttpServer::Answer Html(const std::string& body) {
  LoopbackHttpServer::Answer answer;
  answer.body = body;
  return answer;
}

// A banner and what it reported.
struct BannerRun {
  explicit BannerRun(BannerLimits limits = {}) : banner(limits) {
    banner.onDocumentComplete = [this] { events.push_back("complete"); };
    banner.onNavigateError = [this] { events.push_back("error"); };
    banner.SetLog([this](const std::string&) { events.push_back("refused"); });
  }
  // Navigates and waits for the outcome; the first event reported, or "" when none came.
  std::string Load(const std::string& url, int milliseconds = 10000) {
    events.clear();
    banner.Navigate(url);
    if (!QTest::qWaitFor([&] { return !events.empty(); }, milliseconds)) return "";
    QTest::qWait(50);  // nothing else follows
    return events.front();
  }
  QtWebBanner banner;
  std::vector<std::string> events;
};

struct WebBannerServer : ::testing::Test {
  WebBannerServer() {
    server.Route("/banner",
                 Html("<body bgcolor=\"#1060c0\"><p>牌局</p><img src=\"/pic.png\"></body>"));
    LoopbackHttpServer::Answer picture;
    picture.contentType = "image/png";
    picture.body = Png(40, 20, Qt::red);
    server.Route("/pic.png", picture);
  }
  LoopbackHttpServer server;
};

TEST_F(WebBannerServer, APageLoadsWithItsImages) {
  BannerRun run;
  ASSERT_EQ(run.Load(server.Url("/banner")), "complete") << run.banner.LastError().toStdString();
  EXPECT_EQ(run.events.size(), 1u);
  BannerPage* page = run.banner.Page();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("牌局")));
  const QVariant image = page->resource(QTextDocument::ImageResource,
                                        QUrl(QString::fromStdString(server.Url("/pic.png"))));
  EXPECT_EQ(image.value<QImage>().size(), QSize(40, 20));
  EXPECT_EQ(server.Requests(), (std::vector<std::string>{"/banner", "/pic.png"}));
}

TEST_F(WebBannerServer, RedirectsAreFollowedFiveTimesAndOnlyOnTheWeb) {
  server.Redirect("/moved", "/banner");
  for (int i = 1; i <= 6; ++i)
    server.Redirect("/hop" + std::to_string(i),
                    i == 6 ? "/banner" : "/hop" + std::to_string(i + 1));
  server.Redirect("/to-file", "file:///etc/hostname");
  server.Redirect("/to-script", "javascript:alert(1)");
  struct Case {
    const char* path;
    const char* outcome;
  };
  for (Case c : {Case{"/moved", "complete"}, Case{"/hop2", "complete"}, Case{"/hop1", "error"},
                 Case{"/to-file", "error"}, Case{"/to-script", "error"}}) {
    BannerRun run;
    EXPECT_EQ(run.Load(server.Url(c.path)), c.outcome)
        << c.path << " " << run.banner.LastError().toStdString();
  }
}

TEST_F(WebBannerServer, AnythingButALoadedWebPageIsAnError) {
  LoopbackHttpServer::Answer large = Html(std::string(300 * 1024, 'x'));
  server.Route("/large", large);
  LoopbackHttpServer::Answer failing = Html("<p>broken</p>");
  failing.status = 500;
  server.Route("/failing", failing);
  int refused = 0;
  {
    LoopbackHttpServer gone;  // a port that had a server a moment ago
    refused = gone.Port();
  }
  const std::string cases[] = {
      server.Url("/missing"),  // 404
      server.Url("/failing"),
      server.Url("/large"),
      "file:///etc/hostname",
      "javascript:alert(1)",
      "ftp://127.0.0.1/banner",
      "http://127.0.0.1:" + std::to_string(refused) + "/banner",
      "http://no-such-host.invalid/banner",
  };
  BannerLimits limits;
  limits.loadMilliseconds = 4000;  // a host lookup that hangs ends here
  for (const std::string& url : cases) {
    BannerRun run(limits);
    EXPECT_EQ(run.Load(url, 8000), "error") << url;
    EXPECT_EQ(run.banner.Page(), nullptr) << url;
  }
}

TEST_F(WebBannerServer, ASlowPageIsAnErrorAtTheDeadline) {
  LoopbackHttpServer::Answer slow;
  slow.hang = true;
  server.Route("/slow", slow);
  BannerLimits limits;
  limits.loadMilliseconds = 400;
  BannerRun run(limits);
  QElapsedTimer clock;
  clock.start();
  run.banner.Navigate(server.Url("/slow"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !run.events.empty(); }, 3000));
  // Nothing came in the first half of the time, however late the loop looked.
  EXPECT_GE(clock.elapsed(), 200);
  EXPECT_EQ(run.events, std::vector<std::string>{"error"});
}

// An image that is too large or missing is left out; the page still loads.
TEST_F(WebBannerServer, ImagesThatDoNotComeAreLeftOut) {
  LoopbackHttpServer::Answer large;
  large.contentType = "image/png";
  large.body = std::string(300 * 1024, 'x');
  server.Route("/large.png", large);
  server.Route("/page", Html("<img src=\"/large.png\"><img src=\"/missing.png\"><p>ok</p>"));
  BannerRun run;
  EXPECT_EQ(run.Load(server.Url("/page")), "complete");
}

// Images the page names outside the web are never read from the disk, by any route.
TEST_F(WebBannerServer, ThePageNeverReadsLocalFiles) {
  QTemporaryDir folder;
  const QString file = folder.filePath("secret.png");
  QImage secret(30, 30, QImage::Format_RGB32);
  secret.fill(Qt::green);
  ASSERT_TRUE(secret.save(file));
  const std::string body = "<img src=\"file://" + file.toStdString() + "\"><img src=\"" +
                           file.toStdString() + "\"><p>ok</p>";
  server.Route("/local", Html(body));
  BannerRun run;
  ASSERT_EQ(run.Load(server.Url("/local")), "complete");
  QTextBrowser view;
  view.resize(200, 200);
  view.setDocument(run.banner.Page());
  QImage drawn(200, 200, QImage::Format_RGB32);
  drawn.fill(Qt::white);
  view.viewport()->render(&drawn);
  for (const QString& name : {"file://" + file, file}) {
    const QImage shown =
        run.banner.Page()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    EXPECT_LE(shown.width(), 1) << name.toStdString();
  }
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x)
      ASSERT_NE(drawn.pixelColor(x, y), QColor(Qt::green)) << x << "," << y;
}

// The loop's longest wait between the ticks of a 50 ms timer while it runs.
struct LoopTicks {
  LoopTicks() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    });
    clock.start();
    timer.start(50);
  }
  QTimer timer;
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longest = 0;
};

// A page that nests tables 20 deep is refused (neither event); a page of 16 images of 5600 x 5600
// pixels shows without them; a page nesting tables 3 deep shows. Meanwhile the loop keeps its pace.
TEST_F(WebBannerServer, ANestedPageOrAnImageBombHoldsTheLoopUp) {
  std::string nested;
  for (int i = 0; i < 20; ++i) nested += "<table><tr><td>";
  nested += "deep";
  for (int i = 0; i < 20; ++i) nested += "</td></tr></table>";
  server.Route("/nested", Html(nested));
  server.Route("/three", Html("<body bgcolor=\"#1060c0\"><table><tr><td><table><tr><td><table>"
                              "<tr><td><img src=\"/pic.png\"></td></tr></table></td></tr></table>"
                              "</td></tr></table></body>"));
  LoopbackHttpServer::Answer bomb;
  bomb.contentType = "image/png";
  bomb.body = varlemo::testing::HugeBlankPng();
  ASSERT_FALSE(bomb.body.empty());
  std::string bombPage = "<body bgcolor=\"#1060c0\">";
  for (int i = 0; i < 16; ++i) {
    server.Route("/bomb" + std::to_string(i) + ".png", bomb);
    bombPage += "<img src=\"/bomb" + std::to_string(i) + ".png\">";
  }
  server.Route("/bomb", Html(bombPage + "</body>"));

  const struct {
    const char* path;
    const char* outcome;
  } cases[] = {{"/nested", "refused"}, {"/bomb", "complete"}, {"/three", "complete"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    BannerRun run;
    LoopTicks ticks;
    ASSERT_EQ(run.Load(server.Url(c.path)), c.outcome) << run.banner.LastError().toStdString();
    EXPECT_LT(ticks.longest, 500);
    if (std::string(c.outcome) == "refused") continue;
    const QImage& picture = run.banner.Picture();
    ASSERT_EQ(picture.size(), QSize(82, 80));
    int blue = 0, red = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        blue += picture.pixelColor(x, y) == QColor(0x10, 0x60, 0xC0);
        red += picture.pixelColor(x, y) == QColor(Qt::red);
      }
    EXPECT_GT(blue, 82 * 80 / 4);
    EXPECT_EQ(red > 0, std::string(c.path) == "/three");  // the bomb's images are left out
  }
}

// Markup that hides its tables from a reader of tag names that differs from the rich-text
// reader's: every variant that the rich-text reader builds into tables nested past the bound
// is refused before it is read, a page of each is refused while the loop keeps its pace, and
// a valid page after it shows.
TEST_F(WebBannerServer, EveryVariantOfANestedTableIsRefused) {
  const std::string variants[] = {
      "< table><tr><td>",
      "<\ntable><tr><td>",
      "<t&#97;ble><tr><td>",
      "<TABLE><TR><TD>",
      "<\"table\"><tr><td>",
      "<table a='>'><tr><td>",
      "<table title=\"<!--\"><tr><td>",
      "< !-- -->< table><tr><td>",
  };
  for (const std::string& open : variants) {
    std::string page;
    for (int i = 0; i < 40; ++i) page += open;
    SCOPED_TRACE(page);
    QTextDocument read;
    read.setHtml(QString::fromStdString(page.substr(0, open.size() * 4)));
    int depth = 0;
    for (QTextFrame* f = read.rootFrame(); !f->childFrames().isEmpty();
         f = f->childFrames().front())
      depth += qobject_cast<QTextTable*>(f->childFrames().front()) ? 1 : 0;
    ASSERT_GT(depth, kMaxBannerTableDepth);  // the reader does build tables of it
    EXPECT_FALSE(BannerNestingWithinBounds(page, nullptr));
    server.Route("/variant", Html(page));
    BannerRun run;
    LoopTicks ticks;
    EXPECT_EQ(run.Load(server.Url("/variant")), "refused");
    EXPECT_LT(ticks.longest, 500);
    EXPECT_EQ(run.Load(server.Url("/banner")), "complete");
  }
}

// A page whose reading or layout takes more CPU than its budget is refused, and its thread is
// left behind: the next page shows at once. The heavy page's work is decoding 128 pictures, a
// step each, so that its thread stops soon after it is left behind; the budget is one that the
// valid page's layout, fonts and all, meets on a busy machine.
TEST_F(WebBannerServer, APageOverItsCpuBudgetIsLeftBehindAndTheNextShows) {
  LoopbackHttpServer::Answer picture;
  picture.contentType = "image/png";
  picture.body = Png(1000, 1000, Qt::blue);
  std::string heavy;
  for (int i = 0; i < 128; ++i) {
    const std::string path = "/heavy" + std::to_string(i) + ".png";
    server.Route(path, picture);
    heavy += "<img src=\"" + path + "\">";
  }
  server.Route("/heavy", Html(heavy));
  BannerLimits limits;
  limits.pageCpuMilliseconds = 250;
  limits.maxImages = 128;
  limits.maxDecodedPixels = 128'000'000;
  BannerRun run(limits);
  ASSERT_EQ(run.Load(server.Url("/heavy")), "refused");
  EXPECT_TRUE(run.banner.LastError().contains("CPU")) << run.banner.LastError().toStdString();
  ASSERT_EQ(run.Load(server.Url("/banner")), "complete") << run.banner.LastError().toStdString();
  EXPECT_TRUE(run.banner.Page()->toPlainText().contains(QStringLiteral("牌局")));
}

// Threads left behind are capped: a piece past its budget is abandoned, a fresh thread takes
// the next, and while the cap's number of abandoned threads run no piece starts.
TEST(PageWorkers, APieceOverBudgetIsAbandonedAndTheNextStartsFresh) {
  PageWorkers workers(50, 1);
  std::atomic<bool> release{false};
  auto spin = [&](const std::atomic<bool>&) -> PageWorkers::Delivery {
    while (!release) {
    }
    return [] { ADD_FAILURE() << "an abandoned piece delivered"; };
  };
  int overBudget = 0;
  ASSERT_TRUE(workers.Start(spin, [&] { ++overBudget; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return overBudget == 1; }, 5000));
  EXPECT_EQ(workers.AbandonedRunning(), 1);
  EXPECT_FALSE(workers.Start(spin, [] {}));  // the cap: one still runs
  release = true;
  ASSERT_TRUE(QTest::qWaitFor([&] { return workers.AbandonedRunning() == 0; }, 5000));
  bool delivered = false;
  ASSERT_TRUE(workers.Start(
      [&](const std::atomic<bool>&) -> PageWorkers::Delivery { return [&] { delivered = true; }; },
      [] { ADD_FAILURE() << "over budget"; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return delivered; }, 5000));
  QTest::qWait(100);
}

// The workers' end waits for the threads they started: a piece in steps sees that it was
// given up and stops at its next step, and its thread has ended when the workers are gone.
// A piece that never looks is waited for no longer than the bound.
TEST(PageWorkers, TheirEndWaitsForTheirThreadsUpToABound) {
  std::atomic<bool> stepping{false}, stopped{false};
  {
    PageWorkers workers(60'000, 2);
    ASSERT_TRUE(workers.Start(
        [&](const std::atomic<bool>& abandoned) -> PageWorkers::Delivery {
          stepping = true;
          while (!abandoned) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          stopped = true;
          return [] { ADD_FAILURE() << "an abandoned piece delivered"; };
        },
        [] { ADD_FAILURE() << "over budget"; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stepping.load(); }, 5000));
  }
  EXPECT_TRUE(stopped);
  EXPECT_TRUE(PageThreadsEnded(0));

  std::atomic<bool> release{false};
  QElapsedTimer clock;
  {
    PageWorkers workers(60'000, 2, 300);
    ASSERT_TRUE(workers.Start(
        [&](const std::atomic<bool>&) -> PageWorkers::Delivery {
          while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return {};
        },
        [] {}));
    clock.start();
  }
  EXPECT_GE(clock.elapsed(), 300);
  EXPECT_FALSE(PageThreadsEnded(0));  // the bound passed with the piece still running
  release = true;
  EXPECT_TRUE(PageThreadsEnded(5000));
}

// What an image decodes to is what is charged: an icon whose directory lists 16 x 16 but
// whose entry holds a 5600 x 5600 PNG counts 5600 x 5600, and a page of 16 of them shows
// without them, and the picture after them within the page's budget.
TEST_F(WebBannerServer, AnIconIsChargedTheSizeOfThePictureItHolds) {
  const std::string huge = varlemo::testing::HugeBlankPng();
  ASSERT_FALSE(huge.empty());
  auto encoded = [](int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
  };
  const struct {
    const char* name;
    QByteArray bytes;
    std::optional<QSize> size;
  } cases[] = {
      {"png", encoded(40, 20, "PNG"), QSize(40, 20)},
      {"jpeg", encoded(40, 20, "JPG"), QSize(40, 20)},
      {"bmp", encoded(40, 20, "BMP"), QSize(40, 20)},
      {"ico as written", encoded(32, 32, "ICO"), QSize(32, 32)},
      {"ico holding a huge png",
       QByteArray::fromStdString(varlemo::testing::IconHoldingPng(huge, 16)), QSize(5600, 5600)},
      {"ico holding a small png",
       QByteArray::fromStdString(varlemo::testing::IconHoldingPng(Png(40, 20, Qt::red), 16)),
       QSize(40, 20)},
      {"no picture", QByteArray("GIF? no"), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodedImageSize(c.bytes), c.size);
    qint64 budget = 4'000'000;
    const QImage image = DecodeWithin(c.bytes, QSize(82, 80), budget);
    EXPECT_EQ(image.isNull(), !c.size || c.size->width() > 2000);
  }

  LoopbackHttpServer::Answer icon;
  icon.contentType = "image/x-icon";
  icon.body = varlemo::testing::IconHoldingPng(huge, 16);
  std::string page = "<body bgcolor=\"#1060c0\">";
  for (int i = 0; i < 15; ++i) {
    server.Route("/icon" + std::to_string(i) + ".ico", icon);
    page += "<img src=\"/icon" + std::to_string(i) + ".ico\">";
  }
  server.Route("/icons", Html(page + "<img src=\"/pic.png\"></body>"));
  BannerRun run;
  ASSERT_EQ(run.Load(server.Url("/icons")), "complete") << run.banner.LastError().toStdString();
  int red = 0;
  const QImage& picture = run.banner.Picture();
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) red += picture.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(red, 0);  // the small picture after them still shows
}

// The banner's corner of a table: the framed place and the page over it, drawn from the
// control model through the mirror. The picture is saved for people to look at.
using BannerCorner = MirrorTest;

TEST_F(BannerCorner, TheLoadedPageShowsOverTheBannerPlace) {
  LoopbackHttpServer server;
  server.Route("/banner", Html("<body bgcolor=\"#1060c0\"><p><font color=\"white\">牌局</font></p>"
                               "<img src=\"/pic.png\"></body>"));
  LoopbackHttpServer::Answer picture;
  picture.contentType = "image/png";
  picture.body = Png(40, 20, Qt::red);
  server.Route("/pic.png", picture);

  QtWebBanner banner;
  mirror.ShowPagesOf(&banner);
  Control& bird = Add(ControlKind::Image, 300, 200, 82, 80);
  bird.picture = PictureOf(EncodedPicture(82, 80, QColor(0xC0, 0xA0, 0x40)));
  bird.Stretch = true;
  Control& browser = Add(ControlKind::Browser, 302, 202, 82, 80);
  browser.Visible = false;
  bool loaded = false;
  banner.onDocumentComplete = [&] {
    browser.BringToFront();
    browser.Visible = true;
    loaded = true;
  };
  Show();
  banner.Navigate(server.Url("/banner"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 10000)) << banner.LastError().toStdString();

  QWidget* window = WidgetOf(form);
  ASSERT_NE(window, nullptr);
  // The page shows once the mirror has taken the browser's new place and look.
  auto blueIn = [](const QImage& page) {
    int blue = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        blue += page.pixelColor(x, y) == QColor(0x10, 0x60, 0xC0);
    return blue;
  };
  QImage corner;
  (void)QTest::qWaitFor(
      [&] {
        corner = window->grab(QRect(290, 190, 110, 110)).toImage();
        return blueIn(corner.copy(12, 12, 82, 80)) > 82 * 80 / 4;
      },
      10000);
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  corner.save(folder + "/banner_corner.png");
  EXPECT_EQ(ColorAt(300, 200), QColor(0xC0, 0xA0, 0x40));  // the frame of the place
  // The page's background and its picture, inside the browser's place.
  const QImage page = corner.copy(12, 12, 82, 80);
  int red = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) red += page.pixelColor(x, y) == QColor(Qt::red);
  EXPECT_GT(blueIn(page), 82 * 80 / 4) << "no page over the place; see banner_corner.png";
  EXPECT_GE(red, 40 * 20 / 2) << "no picture on the page; see banner_corner.png";
}

}  // namespace
}  // namespace varlemo::qt::testing
