// The claim buttons of the real table program on an X server of its own (run under xvfb-run),
// clicked with xdotool. The stand-in server seats the program, deals it a hand and offers a
// peng, then a chi that the hand makes in two ways. A click on 碰 sends the peng; a click on 吃
// shows the two options as thumbnails beside the grey 吃, and a click on the second option's
// thumbnail sends that chi. The server checks both claim frames on the wire. The picture of
// the thumbnails is saved for people to look at.

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <functional>
#include <regex>
#include <string>

#include "lobby_run.h"
#include "run_end.h"
#include "screen_compare.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// At 1280 x 1024 the table window sits at the screen's corner and its table picture starts at
// (8, 20), at full scale.
QRect OnScreen(double left, double top, double width, double height) {
  return QRect(8 + static_cast<int>(left), 20 + static_cast<int>(top), static_cast<int>(width),
               static_cast<int>(height));
}

// Claim button k (吃 碰 杠 胡 过): 50 x 71 from (358, 461), side by side; inside its border.
QRect ClaimButton(long k) {
  return OnScreen(358 + 50 * k + 8, 461 + 10, 34, 51);
}

// Chi thumbnail k: 0.8 of the own standing tile (48 x 78), two to an option; the first
// option's pair stands over the 碰 button's place, each further pair 0.8 of a thumbnail's
// height higher. Its upper part, which no lower pair covers.
QRect ChiThumbnail(long k) {
  constexpr double kWidth = 0.8 * 48, kHeight = 0.8 * 78, kRow = 0.8 * kHeight;
  return OnScreen(408 + kWidth * (k % 2) + 4, 461 - kRow * (k / 2) + 4, kWidth - 8, kRow - 8);
}

// The share of the area's pixels for which `test` holds of their colour.
double Share(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
  int hits = 0, n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x, ++n) hits += test(QColor(image.pixel(x, y)));
  return n == 0 ? 0 : static_cast<double>(hits) / n;
}

// An offered claim button is lacquer red; a grey one has no colour.
double Red(const QImage& image, const QRect& area) {
  return Share(image, area, [](QColor c) {
    const int hue = c.hsvHue();
    return c.hsvSaturation() > 100 && (hue <= 25 || hue >= 340);
  });
}
double Colourless(const QImage& image, const QRect& area) {
  return Share(image, area, [](QColor c) { return c.hsvSaturation() < 24; });
}

void Click(const QRect& area) {
  ClickAt(area.center());
}
std::string Save(const QImage& shot, const QString& name) {
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  EXPECT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/" + name + ".png";
  EXPECT_TRUE(shot.save(path)) << path.toStdString();
  return path.toStdString();
}

constexpr long kChi = 0, kPeng = 1, kPass = 4;

TEST(ClaimButtonsProgram, PengAndChiAreAnsweredByClicks) {
  StubServerProcess server("claim_buttons.txt");
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.Say("wait-window 30\nexpect 771 30\n");
  ASSERT_TRUE(lobby.WaitFor("expected 771 arrived", 40000)) << lobby.output;
  ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);

  // The peng offer: 碰 and 过 show in their offered looks.
  ASSERT_TRUE(server.WaitForOutput(std::regex("send cmd=6 .*values=9,"), 60000)) << server.Output();
  const QImage pengOffer = ShootUntil(
      GrabTableWindow(), GrabTableWindow,
      [](const QImage& s) { return Red(s, ClaimButton(kPeng)) > 0.3; }, 10000);
  ASSERT_GT(Red(pengOffer, ClaimButton(kPeng)), 0.3) << Save(pengOffer, "claim_peng_offer");
  Click(ClaimButton(kPeng));

  // The server took the peng and offers the chi: 吃 shows beside the others.
  ASSERT_TRUE(server.WaitForOutput(std::regex("send cmd=6 .*values=5,"), 20000)) << server.Output();
  const QImage chiOffer = ShootUntil(
      GrabTableWindow(), GrabTableWindow,
      [](const QImage& s) { return Red(s, ClaimButton(kChi)) > 0.3; }, 10000);
  ASSERT_GT(Red(chiOffer, ClaimButton(kChi)), 0.3) << Save(chiOffer, "claim_chi_offer");
  Click(ClaimButton(kChi));

  // Two pairs of thumbnails in a column over the 碰 button's place; 吃 stays, grey; the other
  // buttons are gone.
  auto choosing = [&](const QImage& s) {
    return Changed(chiOffer, s, ChiThumbnail(2)) > 0.2 &&
           Changed(chiOffer, s, ChiThumbnail(3)) > 0.2;
  };
  const QImage choice = ShootUntil(GrabTableWindow(), GrabTableWindow, choosing, 5000);
  const std::string path = Save(choice, "claim_chi_thumbnails");
  for (long k = 0; k <= 3; ++k)
    EXPECT_GT(Changed(chiOffer, choice, ChiThumbnail(k)), 0.2) << "thumbnail " << k << " " << path;
  EXPECT_GT(Colourless(choice, ClaimButton(kChi)), 0.6) << "grey 吃 " << path;
  EXPECT_LT(Red(choice, ClaimButton(kPass)), 0.05) << "过 " << path;
  Click(ChiThumbnail(3));

  // The server checked the chi of the 4 and the 5; the program ends when its window closes.
  ASSERT_TRUE(server.WaitForOutput(std::regex("recv cmd=7 .*values=4,"), 10000)) << server.Output();
  CloseTableAndCheck(lobby, server);
}

}  // namespace
}  // namespace varlemo::e2e
