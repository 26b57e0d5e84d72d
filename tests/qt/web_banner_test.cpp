// The web banner on Qt against a small HTTP server on the loopback: what it loads, what it
// refuses, and the page drawn in the banner's corner of a table.

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "banner_run.h"
#include "mirror_fixture.h"
#include "platform/qt/banner_image.h"
#include "platform/qt/qt_web_banner.h"
#include "support/banner_pages.h"
#include "support/huge_png.h"
#include "support/loopback_http_server.h"

namespace varlemo::qt::testing {
namespace {

using varlemo::testing::LoopbackHttpServer;

using varlemo::testing::PngOf;

struct WebBannerServer : ::testing::Test {
  WebBannerServer() { varlemo::testing::RouteValidBannerPage(server, "/banner"); }
  LoopbackHttpServer server;
};

TEST_F(WebBannerServer, APageLoadsWithItsImages) {
  BannerRun run;
  ASSERT_EQ(run.Load(server.Url("/banner")), "complete") << run.banner.LastError().toStdString();
  EXPECT_EQ(run.events.size(), 1u);
  // The page's background and its picture, drawn at the size of the banner's place.
  const QImage& picture = run.banner.Picture();
  ASSERT_EQ(picture.size(), QSize(82, 80));
  EXPECT_GT(CountColor(picture, kPageBlue), 82 * 80 / 4);
  EXPECT_GE(CountColor(picture, Qt::red), 40 * 20 / 2);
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
    EXPECT_TRUE(run.banner.Picture().isNull()) << url;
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

// A page is drawn at the size of its place, as the table's scale makes it: on a small screen
// the whole page shows, its picture included. Any place the banner takes is drawn; a larger
// one is drawn at the largest.
TEST_F(WebBannerServer, APageIsDrawnAtTheSizeOfItsPlace) {
  const struct {
    double width, height;
    QSize drawn;
  } places[] = {
      {82, 80, {82, 80}},
      {82 * 0.78125, 80 * 0.78125, {64, 63}},
      {600, 600, {600, 600}},
      {kMaxPlaceSide, kMaxPlaceSide, {kMaxPlaceSide, kMaxPlaceSide}},
      {5000, 0.2, {kMaxPlaceSide, 1}},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(std::to_string(place.width) + " x " + std::to_string(place.height));
    BannerRun run;
    run.banner.SetViewSize(place.width, place.height);
    ASSERT_EQ(run.Load(server.Url("/banner")), "complete") << run.banner.LastError().toStdString();
    EXPECT_EQ(run.banner.Picture().size(), place.drawn);
    if (place.drawn.height() > 20) {
      EXPECT_GE(CountColor(run.banner.Picture(), Qt::red), 40 * 20 / 2);
    }
  }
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
  EXPECT_EQ(CountColor(run.banner.Picture(), Qt::green), 0);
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
       QByteArray::fromStdString(varlemo::testing::IconHoldingPng(PngOf(40, 20, Qt::red), 16)),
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
  EXPECT_GT(CountColor(run.banner.Picture(), Qt::red), 0);  // the small picture still shows
}

// The banner's corner of a table: the framed place and the page over it, drawn from the
// control model through the mirror. The picture is saved for people to look at.
using BannerCorner = MirrorTest;

TEST_F(BannerCorner, TheLoadedPageShowsOverTheBannerPlace) {
  LoopbackHttpServer server;
  varlemo::testing::RouteValidBannerPage(server, "/banner");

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
