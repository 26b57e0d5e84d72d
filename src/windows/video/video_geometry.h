#pragma once

#include <array>
#include <cstdint>

#include "windows/video/remote_video.h"

namespace varlemo {

// Places and sizes of the video windows, in screen twips.
struct TwipRect {
  double left = 0, top = 0, width = 0, height = 0;
  bool operator==(const TwipRect&) const = default;
};

// One size of a video window at the screen scale: the window, its view, and the size and top
// of each of its three buttons.
struct VideoWindowLayout {
  double width = 0, height = 0;
  TwipRect view;
  double buttonWidth = 0, buttonHeight = 0, buttonTop = 0;
};

VideoWindowLayout VideoWindowLayoutOf(VideoWindowSize size, float scaleX, float scaleY);

// The buttons' lefts as loading lays them out: ending at the view's right edge with half a
// button between neighbours.
std::array<double, 3> LoadedButtonLefts(double windowWidth, double viewLeft, double buttonWidth);

// The buttons' lefts after a change to `size`: from the right edge on small and large, fixed
// places on normal.
std::array<double, 3> ResizedButtonLefts(VideoWindowSize size, double windowWidth,
                                         double buttonWidth, float scaleX);

// Where a window of the seat (0..3) goes after a change of size, from the table window's place
// and its own new width and height: off the table's centre when small or normal, in a corner of
// the table when large.
TwipRect ResizedWindowPlace(int16_t seat, VideoWindowSize size, const TwipRect& table, double width,
                            double height);

// Where a seat's zoom icon opens its window: below and left of the table's centre for the own
// camera, above it for the others, left, centred and right for seats 1, 2 and 3.
TwipRect OpenedWindowPlace(int16_t seat, const TwipRect& table, double width, double height);

}  // namespace varlemo
