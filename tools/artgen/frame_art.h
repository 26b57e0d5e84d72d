// The skinned window frame and its buttons, the window icon and the custom pointer.
#pragma once

#include <QImage>
#include <QPoint>

namespace artgen {

// The 46 x 220 picture the frame is cut from: corners of 8 x 20 at the top and 8 x 8 at the
// bottom, a title bar slice (8..15 by 0..19), side edge slices (rows 20..211) and a bottom slice.
QImage PaintFrameSkin();

enum class FrameButton { kClose, kMinimise };
enum class FrameButtonLook { kNormal, kHover, kPressed };

QImage PaintFrameButton(FrameButton button, FrameButtonLook look);  // 16 x 16

QImage PaintWindowIcon(int size);

// The hand pointer shown over everything clickable (32 x 32).
QImage PaintHandCursor();
inline constexpr QPoint kHandCursorHotSpot{10, 1};

}  // namespace artgen
