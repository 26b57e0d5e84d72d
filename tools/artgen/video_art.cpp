/*
 * Paints the video pictures: the wooden frame of an enlarged video window, the toolbar icons and
 * their strip, the window buttons, the open-video icon and the seat video frame. Each public
 * function makes its own canvas, turns on smoothing through SetSmooth, paints in fixed pixel
 * coordinates and returns the image. The frame is the only picture that depends on a size:
 * GeometryOf gives its pixel sizes and its opening in twips, and PaintVideoWindowFrame turns the
 * opening into pixels and places the groove and rivets relative to it.
 */
#include "video_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "paint_kit.h"

namespace artgen {
namespace {

// The opening's measures are in twips, and dividing by 15 gives pixels; for the normal size 3840 x
// 2880 twips becomes 256 x 192 pixels.
constexpr double kTwipsPerPixel = 15.0;
// The reduced sizes in GeometryOf are the full sizes times this factor, rounded: 276 x 215 gives
// 215.6 x 167.97, stored as 216 x 168.
constexpr double kReducedScale = 0.78125;
constexpr QColor kFrameWoodLight{0xd6, 0xb0, 0x7c};
constexpr QColor kFrameWoodDark{0x9c, 0x70, 0x40};

// Image sizes are in pixels, while the opening is in twips and still has to be divided by
// kTwipsPerPixel and scaled before use.
struct FrameGeometry {
  QSize full_size;     // pixels at full scale
  QSize reduced_size;  // pixels at the reduced scale
  QRectF view_twips;   // the opening the video view fills
};

// Any value outside the enum falls to the normal geometry through the default label.
FrameGeometry GeometryOf(VideoWindowSize size) {
  switch (size) {
    case VideoWindowSize::kSmall:
      return {QSize(175, 138), QSize(137, 108), QRectF(110, 230, 2400, 1800)};
    case VideoWindowSize::kLarge:
      return {QSize(434, 341), QSize(339, 266), QRectF(240, 480, 6000, 4500)};
    case VideoWindowSize::kNormal:
    default:
      return {QSize(276, 215), QSize(216, 168), QRectF(150, 240, 3840, 2880)};
  }
}

// The gradient's centre sits up and left of the rivet and reaches 1.5 radii, so the pale gold
// catches the upper left. For radius 2.5 the centre is 1 pixel up and 1 left, and the gradient
// spans 3.75.
void PaintRivet(QPainter& painter, QPointF centre, qreal radius) {
  QRadialGradient metal(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.5);
  metal.setColorAt(0, palette::kGoldPale);
  metal.setColorAt(1, palette::kGoldDark);
  painter.setPen(QPen(QColor(0x50, 0x30, 0x08), 0.6));
  painter.setBrush(metal);
  painter.drawEllipse(centre, radius, radius);
}

// Icon drawing happens in a 16 x 14 box with strokes in one colour.
void DrawIcon(QPainter& painter, ToolbarIcon icon, const QColor& ink, const QColor& accent) {
  // Each case draws first with this ink pen and then switches to an accent pen for its last
  // strokes, so the accent always lies on top; a case that changes the pen for fills sets it back
  // before it strokes lines.
  const QPen pen(ink, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  switch (icon) {
    // The stroke through it is drawn last and in the accent colour, so it crosses over the camera
    // body and its lens lines.
    case ToolbarIcon::kBlock:
      // A video camera struck through.
      painter.drawRoundedRect(QRectF(1.5, 4, 8.5, 6.5), 1.3, 1.3);
      painter.drawLine(QPointF(10, 6.5), QPointF(14, 4.5));
      painter.drawLine(QPointF(10, 8), QPointF(14, 10));
      painter.drawLine(QPointF(14, 4.5), QPointF(14, 10));
      painter.setPen(QPen(accent, 1.9, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(2.5, 12.5), QPointF(13.5, 1.5));
      break;
    case ToolbarIcon::kZoom:
      // The lens outline comes first; then a thicker handle at the lower right and an accent plus
      // inside the lens.
      painter.drawEllipse(QPointF(6.5, 6), 4.3, 4.3);
      painter.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(9.8, 9.3), QPointF(13.8, 12.8));
      painter.setPen(QPen(accent, 1.3, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(4.6, 6), QPointF(8.4, 6));
      painter.drawLine(QPointF(6.5, 4.1), QPointF(6.5, 7.9));
      break;
    case ToolbarIcon::kPhoto:
      painter.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1.5, 1.5);
      painter.drawRect(QRectF(5, 1.5, 5, 2));
      painter.setPen(QPen(accent, 1.3));
      painter.drawEllipse(QPointF(8, 8), 2.7, 2.7);
      break;
    case ToolbarIcon::kMusicBox: {
      // The note heads are filled with no outline; the pen is restored before the stems, and the
      // accent beam joins the two stem tops.
      painter.setPen(Qt::NoPen);
      painter.setBrush(ink);
      painter.drawEllipse(QPointF(4.5, 11), 2.6, 2);
      painter.drawEllipse(QPointF(11.5, 9.5), 2.6, 2);
      painter.setPen(pen);
      painter.drawLine(QPointF(6.8, 10.8), QPointF(6.8, 2.5));
      painter.drawLine(QPointF(13.8, 9.3), QPointF(13.8, 1.5));
      painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(6.8, 2.5), QPointF(13.8, 1.5));
      break;
    }
    case ToolbarIcon::kAddFriend:
      painter.drawEllipse(QPointF(6, 4.5), 2.6, 2.6);
      // Qt measures arc angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half of
      // the ellipse, drawn as shoulders under the head.
      painter.drawArc(QRectF(1.5, 8, 9, 8), 0, 180 * 16);
      painter.setPen(QPen(accent, 1.7, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(QPointF(10.5, 6.5), QPointF(14.5, 6.5));
      painter.drawLine(QPointF(12.5, 4.5), QPointF(12.5, 8.5));
      break;
    case ToolbarIcon::kAlbum:
    // This case also covers any unlisted icon value. The accent hills are filled inside the
    // outlined picture and an ink dot stands for the sun.
    default: {
      painter.drawRect(QRectF(2.5, 1.5, 11, 11));
      QPainterPath hills;
      hills.moveTo(3, 12);
      hills.lineTo(6.5, 7);
      hills.lineTo(9, 10);
      hills.lineTo(10.5, 8.5);
      hills.lineTo(13, 12);
      hills.closeSubpath();
      painter.setPen(Qt::NoPen);
      painter.setBrush(accent);
      painter.drawPath(hills);
      painter.setBrush(ink);
      painter.drawEllipse(QPointF(10.5, 4.5), 1.3, 1.3);
      break;
    }
  }
}

}  // namespace

QImage PaintVideoWindowFrame(VideoWindowSize size, bool reduced_scale) {
  const FrameGeometry geometry = GeometryOf(size);
  // Both the twip opening and the image size follow the same scale. Normal and reduced: the
  // opening's left 150 / 15 = 10 becomes 7.8125, its top 16 becomes 12.5, and its size 256 x 192
  // becomes 200 x 150.
  const double scale = reduced_scale ? kReducedScale : 1.0;
  const QSize pixels = reduced_scale ? geometry.reduced_size : geometry.full_size;
  const QRectF opening(geometry.view_twips.x() / kTwipsPerPixel * scale,
                       geometry.view_twips.y() / kTwipsPerPixel * scale,
                       geometry.view_twips.width() / kTwipsPerPixel * scale,
                       geometry.view_twips.height() / kTwipsPerPixel * scale);
  // The image has no alpha channel, so the dark fill is the base the wood is painted over.
  QImage image(pixels, QImage::Format_RGB32);
  image.fill(kFrameWoodDark);
  QPainter painter(&image);
  SetSmooth(painter);
  const QRectF whole(0, 0, pixels.width(), pixels.height());
  QPainterPath wood;
  wood.addRect(whole);
  // The last argument is the size's enum value plus 11, so each size passes a different value (11,
  // 12 or 13).
  FillWood(painter, wood, kFrameWoodLight, kFrameWoodDark, static_cast<int>(size) + 11);
  // The outer bevel is inset half a pixel so its one-pixel strokes fall on whole pixels.
  DrawBevel(painter, whole.adjusted(0.5, 0.5, -0.5, -0.5), 0, QColor(255, 240, 210, 200),
            QColor(60, 30, 0, 200), 1.5);
  // An engraved line follows the opening, a finger's width out.
  const qreal groove = std::max(2.0, opening.left() * 0.45);
  // For the normal full frame the groove distance is max(2, 10 * 0.45) = 4.5 pixels around the
  // opening.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(90, 50, 10, 130), 1));
  painter.drawRect(opening.adjusted(-groove, -groove, groove, groove));
  painter.setPen(QPen(QColor(255, 240, 210, 110), 1));
  // The light line is the same rectangle moved one pixel right and down, so it sits beside the
  // dark line as its highlight.
  painter.drawRect(opening.adjusted(-groove + 1, -groove + 1, groove + 1, groove + 1));
  // The black opening is painted after both groove lines, which lie outside it, and before the
  // inner bevel, which is drawn on its edge.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawRect(opening);
  // The dark and light colours come in the reverse order from the outer bevel, so the edge around
  // the opening is shaded the other way from the outer edge.
  DrawBevel(painter, opening.adjusted(-1.5, -1.5, 1.5, 1.5), 0, QColor(40, 20, 0),
            QColor(255, 235, 200, 180), 1.5);
  // For the normal full frame the radius is max(1.5, 10 * 0.25) = 2.5 pixels.
  const qreal rivet = std::max(1.5, opening.left() * 0.25);
  // Rivets sit halfway across the border strips. This one is at the middle of the left strip and
  // the middle of the top strip; the next two are at the middle of the bottom strip, at the left
  // and at the right.
  PaintRivet(painter, QPointF(opening.left() / 2, opening.top() / 2), rivet);
  PaintRivet(
      painter,
      QPointF(opening.left() / 2, pixels.height() - (pixels.height() - opening.bottom()) / 2),
      rivet);
  // The x position mirrors the left rivet from the right edge by the left border's width, not by
  // the measured right border.
  PaintRivet(painter,
             QPointF(pixels.width() - opening.left() / 2,
                     pixels.height() - (pixels.height() - opening.bottom()) / 2),
             rivet);
  return image;
}

// The icons share one 16 x 14 canvas, the same box that DrawIcon draws in.
QImage PaintToolbarIcon(ToolbarIcon icon, bool hover) {
  QImage image = NewCanvas(16, 14);
  QPainter painter(&image);
  SetSmooth(painter);
  if (hover) {
    // On hover a pale-to-gold rounded ground is painted first, and the icon is drawn over it in
    // dark ink with a red accent so it stands out on the light ground.
    QLinearGradient glow(0, 0, 0, 14);
    glow.setColorAt(0, palette::kGoldPale);
    glow.setColorAt(1, palette::kGold);
    painter.setPen(QPen(QColor(0xff, 0xf8, 0xe0), 0.8));
    painter.setBrush(glow);
    painter.drawRoundedRect(QRectF(0.4, 0.4, 15.2, 13.2), 3, 3);
    DrawIcon(painter, icon, QColor(0x4a, 0x20, 0x04), QColor(0xc0, 0x18, 0x10));
  } else {
    // Without hover the ink is light; the accent is red only for the block icon and gold for every
    // other one.
    DrawIcon(painter, icon, QColor(0xf4, 0xe4, 0xc0),
             icon == ToolbarIcon::kBlock ? QColor(0xff, 0x50, 0x40) : palette::kGold);
  }
  return image;
}

QImage PaintVideoWindowButton(WindowButton button) {
  QImage image = NewCanvas(15, 16);
  QPainter painter(&image);
  SetSmooth(painter);
  // The 14 x 14 face starts half a pixel in and one row down, which leaves a row free at the
  // bottom of the 15 x 16 canvas.
  const QRectF face(0.5, 1, 14, 14);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  if (button == WindowButton::kClose) {
    fill.setColorAt(0, QColor(0xe8, 0x56, 0x3c));
    fill.setColorAt(1, QColor(0x8c, 0x14, 0x08));
  } else {
    fill.setColorAt(0, QColor(0x9a, 0x64, 0x34));
    fill.setColorAt(1, QColor(0x4a, 0x28, 0x10));
  }
  painter.setPen(QPen(palette::kGold, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(face, 3.5, 3.5);
  painter.setPen(QPen(palette::kGoldPale, 1.7, Qt::SolidLine, Qt::RoundCap));
  const QPointF c = face.center();
  // Close gets a cross, enlarge a plus, and shrink or any other value a single bar; the strokes
  // are measured from the face's centre.
  switch (button) {
    case WindowButton::kClose:
      painter.drawLine(c + QPointF(-3.2, -3.2), c + QPointF(3.2, 3.2));
      painter.drawLine(c + QPointF(-3.2, 3.2), c + QPointF(3.2, -3.2));
      break;
    case WindowButton::kEnlarge:
      painter.drawLine(c + QPointF(-3.8, 0), c + QPointF(3.8, 0));
      painter.drawLine(c + QPointF(0, -3.8), c + QPointF(0, 3.8));
      break;
    case WindowButton::kShrink:
    default:
      painter.drawLine(c + QPointF(-3.8, 0), c + QPointF(3.8, 0));
      break;
  }
  return image;
}

QImage PaintToolbarStrip(int width) {
  constexpr int kHeight = 17;
  QImage image = NewCanvas(width, kHeight);
  QPainter painter(&image);
  SetSmooth(painter);
  QPainterPath strip;
  strip.addRoundedRect(QRectF(0, 0, width, kHeight), 3, 3);
  // The strip's width is passed as the last argument to FillWood.
  FillWood(painter, strip, QColor(0x6a, 0x3e, 0x1c), QColor(0x2e, 0x18, 0x08), width);
  painter.setPen(QPen(palette::kGoldDark, 1));
  painter.setBrush(Qt::NoBrush);
  // The outline is inset half a pixel and made one pixel smaller so its one-pixel stroke fits on
  // the canvas.
  painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, kHeight - 1), 3, 3);
  painter.setPen(QPen(QColor(255, 230, 170, 70), 1));
  // A faint highlight runs 1.5 pixels below the top edge and stops 3 pixels short of each end,
  // clear of the rounded corners.
  painter.drawLine(QPointF(3, 1.5), QPointF(width - 3, 1.5));
  return image;
}

QImage PaintOpenVideoIcon() {
  QImage image = NewCanvas(16, 14);
  QPainter painter(&image);
  SetSmooth(painter);
  // The gradient is centred up and left of the icon's middle, so the green is lightest there and
  // darker toward the lower right.
  QRadialGradient ground(QPointF(6, 5), 10);
  ground.setColorAt(0, QColor(0x50, 0xc0, 0x70));
  ground.setColorAt(1, QColor(0x0c, 0x5c, 0x2a));
  painter.setPen(QPen(palette::kGold, 0.9));
  painter.setBrush(ground);
  painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 13), 3, 3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette::kGoldPale);
  // The camera body and the lens triangle share the pale brush and no pen, so together they read
  // as one solid shape.
  painter.drawRoundedRect(QRectF(2.5, 4, 7.5, 6), 1.2, 1.2);
  QPainterPath lens;
  lens.moveTo(10, 7);
  lens.lineTo(13.5, 4.2);
  lens.lineTo(13.5, 9.8);
  lens.closeSubpath();
  painter.drawPath(lens);
  return image;
}

QImage PaintSeatVideoFrame() {
  constexpr int kWidth = 126;
  constexpr int kHeight = 105;
  constexpr qreal kBorder = 5;
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter painter(&image);
  SetSmooth(painter);
  QPainterPath frame;
  frame.addRoundedRect(QRectF(0, 0, kWidth, kHeight), 4, 4);
  FillWood(painter, frame, QColor(0xa8, 0x70, 0x3c), QColor(0x5a, 0x30, 0x12), 126);
  painter.setPen(QPen(palette::kGold, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 4, 4);
  // With a 5-pixel border the screen is 116 x 95, and its centre is at (63, 52.5).
  const QRectF inside(kBorder, kBorder, kWidth - 2 * kBorder, kHeight - 2 * kBorder);
  QLinearGradient screen(inside.topLeft(), inside.bottomLeft());
  screen.setColorAt(0, QColor(0x1c, 0x2a, 0x24));
  screen.setColorAt(1, QColor(0x06, 0x0c, 0x0a));
  painter.setPen(Qt::NoPen);
  painter.setBrush(screen);
  painter.drawRect(inside);
  // The bevel is drawn one pixel outside the screen, over the inner edge of the border.
  DrawBevel(painter, inside.adjusted(-1, -1, 1, 1), 0, QColor(20, 10, 0),
            QColor(255, 220, 160, 150), 1.2);
  // A faint camera in the middle shows where the picture will appear.
  painter.setBrush(QColor(255, 255, 255, 22));
  // The pen is still off from the screen fill, so the camera is only a fill at alpha 22. Its body
  // runs from 14 pixels left of the centre to 6 right, and the lens from 7 to 16 right.
  const QPointF c = inside.center();
  painter.drawRoundedRect(QRectF(c.x() - 14, c.y() - 9, 20, 18), 3, 3);
  QPainterPath lens;
  lens.moveTo(c.x() + 7, c.y());
  lens.lineTo(c.x() + 16, c.y() - 7);
  lens.lineTo(c.x() + 16, c.y() + 7);
  lens.closeSubpath();
  painter.drawPath(lens);
  return image;
}

}  // namespace artgen
