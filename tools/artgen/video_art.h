// Video pictures: the video window frames, the toolbar icons and strips, the seat video frame.
#pragma once

#include <QImage>

namespace artgen {

enum class VideoWindowSize { kSmall, kNormal, kLarge };

// The frame of an enlarged video window: a light brown wooden border, widest along the top where
// the buttons sit, around a black opening that the video fills. At the reduced scale every
// measure shrinks by the table's scale.
QImage PaintVideoWindowFrame(VideoWindowSize size, bool reduced_scale);

enum class ToolbarIcon { kBlock, kZoom, kPhoto, kMusicBox, kAddFriend, kAlbum };

// 16 x 14 toolbar icons; under the mouse they sit on a gold ground.
QImage PaintToolbarIcon(ToolbarIcon icon, bool hover);

enum class WindowButton { kClose, kEnlarge, kShrink };

// The three small buttons of a video window (15 x 16, stretched with the window).
QImage PaintVideoWindowButton(WindowButton button);

// The dark strip under a seat's video that holds its icons (width x 17).
QImage PaintToolbarStrip(int width);

QImage PaintOpenVideoIcon();  // 16 x 14

// The 126 x 105 frame around a remote seat's video on the table.
QImage PaintSeatVideoFrame();

}  // namespace artgen
