/*
 * Sizes the main form and its table picture Pic1 to the screen, one side at a time. A side where
 * the screen exceeds the design size gets the frame. When either side is smaller, the screen scale
 * and the small-screen layout take over.
 */
#include "core/window_fit.h"

#include "core/skin_frame.h"
#include "core/table_core.h"

namespace varlemo {
namespace {

constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
// The window with the frame: the table plus 8 pixels at either side, 20 above and 8 below.
constexpr double kFramedWidth = 15600;
constexpr double kFramedHeight = 11940;
constexpr double kSideEdge = 120;
constexpr double kTitleStrip = 300;
constexpr double kBottomEdge = 120;
constexpr double kReducedFontSize = 8;

}  // namespace

void FitTableWindow(TableCore& client) {
  const ScreenSize screen = client.platform.Screen();
  TableControls& ui = client.ui;
  Form& form = ui.MainForm;
  Control& pic1 = ui.Pic1;

  if (screen.height > kDesignHeight) {
    form.Height = kFramedHeight;
    form.Top = 0;
    DrawSkinFrame(client);
    // 11940 - 300 - 120 leaves Pic1 11520 high, below the title strip.
    pic1.Height = form.Height - kTitleStrip - kBottomEdge;
    pic1.Top = kTitleStrip;
  } else {
    form.Height = screen.height * kTwipsPerPixel;
    form.Top = 0;
    pic1.Height = form.Height;
    pic1.Top = 0;
  }
  if (screen.width > kDesignWidth) {
    form.Width = kFramedWidth;
    form.Left = 0;
    DrawSkinFrame(client);  // a second paint when the screen is larger both ways
    // 15600 - 2 * 120 leaves Pic1 15360 wide.
    pic1.Width = form.Width - 2 * kSideEdge;
    pic1.Left = kSideEdge;
  } else {
    form.Width = screen.width * kTwipsPerPixel;
    form.Left = 0;
    pic1.Width = form.Width;
    pic1.Left = 0;
  }

  TableState& s = client.state;
  // A screen of exactly 1024 x 768 gets no frame but keeps scale 1. A 1280 x 720 screen is framed
  // in width but still scaled, because its height is below 768.
  if (screen.height >= kDesignHeight && screen.width >= kDesignWidth) {
    s.ScaleX = s.ScaleY = 1.0f;
    return;
  }
  s.ScaleY = 600.0f / 768.0f;
  s.ScaleX = 800.0f / 1024.0f;
  // Pic1 drops its own picture and paints Pic2's picture at its origin, at Pic2's size.
  pic1.picture = Picture{};
  const Control& pic2 = ui.Pic2;
  pic1.painted.push_back({pic2.picture, 0, 0, pic2.Width, pic2.Height});
  pic1.SendToBack();
  ui.Host.Move(6, 192);
  ui.Zhuang.Move(45, 192);
  ui.Sysmsg(0).font.size = kReducedFontSize;
  ui.Sysmsg(1).font.size = kReducedFontSize;
}

}  // namespace varlemo
