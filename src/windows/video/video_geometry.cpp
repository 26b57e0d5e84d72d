/*
 * Turns the full-scale design sizes of the video windows, in twips, into scaled sizes, button
 * lefts and screen places relative to the table window's rectangle. Buttons are placed right to
 * left, with button 0 nearest the right edge. A small or normal window is centred on the table and
 * shifted by its seat's offset, while a large one is pushed into its seat's corner.
 */
#include "windows/video/video_geometry.h"

#include "platform/client_error.h"

namespace varlemo {
namespace {

struct SizeDesign {
  double width, height;
  double viewLeft, viewTop, viewWidth, viewHeight;
  double buttonWidth, buttonHeight, buttonTop;
};

// The design of the three sizes at full scale, in twips.
constexpr SizeDesign kSizes[3] = {
    {2625, 2070, 110, 230, 2400, 1800, 150, 160, 30},
    {4140, 3225, 150, 240, 3840, 2880, 225, 240, 0},
    {6510, 5115, 240, 480, 6000, 4500, 337.5, 360, 80},
};

const SizeDesign& DesignOf(VideoWindowSize size) {
  const auto k = static_cast<long>(size);
  // The enum's underlying value indexes kSizes, so Small, Normal and Large are rows 0, 1 and 2.
  if (k < 0 || k > 2) ThrowIndexError("video window size", k, 0, 2);
  return kSizes[k];
}

// Off the table's centre by these fractions of its width and height, when small or normal.
struct Offset {
  double dx, dy;
};
constexpr Offset kCentreOffsets[4] = {{-0.2, 0.2}, {-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}};

constexpr double kCornerX = 0.05;  // large windows: in from the table's side edges
constexpr double kCornerY = 0.07;  // and from its top or bottom edge

void CheckSeat(int16_t seat) {
  if (seat < 0 || seat > 3) ThrowIndexError("video window seat", seat, 0, 3);
}

}  // namespace

VideoWindowLayout VideoWindowLayoutOf(VideoWindowSize size, float scaleX, float scaleY) {
  const SizeDesign& d = DesignOf(size);
  // Widths, lefts and button widths scale by scaleX; heights and tops scale by scaleY.
  const double sx = scaleX, sy = scaleY;
  VideoWindowLayout layout;
  layout.width = d.width * sx;
  layout.height = d.height * sy;
  layout.view = {d.viewLeft * sx, d.viewTop * sy, d.viewWidth * sx, d.viewHeight * sy};
  layout.buttonWidth = d.buttonWidth * sx;
  layout.buttonHeight = d.buttonHeight * sy;
  layout.buttonTop = d.buttonTop * sy;
  return layout;
}

std::array<double, 3> LoadedButtonLefts(double windowWidth, double viewLeft, double buttonWidth) {
  std::array<double, 3> lefts{};
  for (int i = 0; i < 3; ++i)
    lefts[i] = windowWidth - viewLeft - (i + 1) * buttonWidth - i * buttonWidth / 2;
  return lefts;
}

std::array<double, 3> ResizedButtonLefts(VideoWindowSize size, double windowWidth,
                                         double buttonWidth, float scaleX) {
  const double sx = scaleX;
  if (size == VideoWindowSize::Normal) return {3750 * sx, 3380 * sx, 3000 * sx};
  const double margin = size == VideoWindowSize::Large ? 150 : 80;
  std::array<double, 3> lefts{};
  // For example, Small at scale 1 with width 2625 and button width 150 gives 2395, then 2185 and
  // 1975, with 60 twips between buttons.
  lefts[0] = windowWidth - buttonWidth - margin * sx;
  for (int i = 1; i < 3; ++i) lefts[i] = lefts[i - 1] - buttonWidth - 60 * sx;
  return lefts;
}

TwipRect ResizedWindowPlace(int16_t seat, VideoWindowSize size, const TwipRect& table, double width,
                            double height) {
  CheckSeat(seat);
  const TwipRect& t = table;
  if (size != VideoWindowSize::Large) {
    const Offset o = kCentreOffsets[seat];
    // For example, seat 0 on a table of 12000 by 9000 at 0,0 with a 4140 by 3225 window gives left
    // 3930 - 2400 = 1530 and top 2887.5 + 1800 = 4687.5.
    return {t.left + (t.width - width) / 2 + o.dx * t.width,
            t.top + (t.height - height) / 2 + o.dy * t.height, width, height};
  }
  // Seat 0 goes bottom left, 1 top left, 2 top right and 3 bottom right.
  const bool right = seat == 2 || seat == 3;
  const bool bottom = seat == 0 || seat == 3;
  const double left =
      right ? t.left + t.width - width - kCornerX * t.width : t.left + kCornerX * t.width;
  const double top =
      bottom ? t.top + t.height - height - kCornerY * t.height : t.top + kCornerY * t.height;
  return {left, top, width, height};
}

TwipRect OpenedWindowPlace(int16_t seat, const TwipRect& table, double width, double height) {
  CheckSeat(seat);
  constexpr double kLeftOffsets[4] = {-0.2, -0.25, 0, 0.25};
  // Seat 0 opens below the centre and the other seats open above it.
  const double dy = seat == 0 ? 0.2 : -0.2;
  const TwipRect& t = table;
  return {t.left + (t.width - width) / 2 + kLeftOffsets[seat] * t.width,
          t.top + (t.height - height) / 2 + dy * t.height, width, height};
}

}  // namespace varlemo
