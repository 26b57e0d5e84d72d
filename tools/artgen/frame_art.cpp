/*
 * Paints the window chrome: the frame skin the window is cut from, the close and minimise buttons,
 * the window icon and the hand pointer. The skin is opaque and drawn without antialiasing. It is
 * built in layers: gradient bands for the title, bottom and sides, then one-pixel highlight and
 * shadow lines, a gold rule, and finally felt in the unused middle. The button picks its face and
 * mark colours from the button kind and the look. The icon draws either a plain plate with text or
 * a tile body from PaintStandingFront, depending on size. The pointer is one merged outline of
 * rounded rectangles.
 */
#include "frame_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include "paint_kit.h"
#include "tile_bodies.h"
#include "tile_glyphs.h"

namespace artgen {
namespace {

// The side slices run from row 20 to row 211, because 220 − 20 − 8 = 192 rows.
constexpr int kSkinWidth = 46;
constexpr int kSkinHeight = 220;
constexpr int kEdge = 8;
constexpr int kTitleHeight = 20;
constexpr QColor kFrameLight{0x7a, 0x48, 0x22};
constexpr QColor kFrameDark{0x2c, 0x16, 0x06};

}  // namespace

QImage PaintFrameSkin() {
  // The skin is filled opaque with the dark frame colour rather than made with NewCanvas. No
  // smoothing is set, so every line lands on whole pixels and stays crisp when sliced.
  QImage image(kSkinWidth, kSkinHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(kFrameDark);
  QPainter painter(&image);
  // The slices are stretched, so the title and bottom bars vary only downwards and the side
  // edges only across; the corners carry the joins.
  QLinearGradient title(0, 0, 0, kTitleHeight);
  // The title band starts 20% lighter than the frame colour, reaches it at 45%, and darkens to the
  // bottom.
  title.setColorAt(0, kFrameLight.lighter(120));
  title.setColorAt(0.45, kFrameLight);
  title.setColorAt(1, kFrameDark);
  painter.fillRect(QRect(0, 0, kSkinWidth, kTitleHeight), title);
  QLinearGradient bottom(0, kSkinHeight - kEdge, 0, kSkinHeight);
  bottom.setColorAt(0, kFrameLight);
  bottom.setColorAt(1, kFrameDark);
  painter.fillRect(QRect(0, kSkinHeight - kEdge, kSkinWidth, kEdge), bottom);
  // The side gradients go dark-light-dark across their 8 px, which gives a rounded ridge.
  QLinearGradient left(0, 0, kEdge, 0);
  left.setColorAt(0, kFrameDark);
  left.setColorAt(0.5, kFrameLight);
  left.setColorAt(1, kFrameDark);
  painter.fillRect(QRect(0, kTitleHeight, kEdge, kSkinHeight - kTitleHeight - kEdge), left);
  QLinearGradient right(kSkinWidth - kEdge, 0, kSkinWidth, 0);
  right.setColorAt(0, kFrameDark);
  right.setColorAt(0.5, kFrameLight);
  right.setColorAt(1, kFrameDark);
  painter.fillRect(
      QRect(kSkinWidth - kEdge, kTitleHeight, kEdge, kSkinHeight - kTitleHeight - kEdge), right);
  // Outer highlight and the gold line that runs round the table.
  painter.setPen(QPen(QColor(0xd8, 0xa8, 0x60), 1));
  painter.drawLine(0, 0, kSkinWidth - 1, 0);
  painter.drawLine(0, 0, 0, kSkinHeight - 1);
  painter.setPen(QPen(QColor(0x14, 0x08, 0x00), 1));
  painter.drawLine(kSkinWidth - 1, 0, kSkinWidth - 1, kSkinHeight - 1);
  painter.drawLine(0, kSkinHeight - 1, kSkinWidth - 1, kSkinHeight - 1);
  painter.setPen(QPen(palette::kGold, 1));
  painter.setBrush(Qt::NoBrush);
  // The rule's corners are (6, 18) and (39, 213). This leaves one frame pixel between the gold
  // line and the felt on every side.
  painter.drawRect(QRect(kEdge - 2, kTitleHeight - 2, kSkinWidth - 2 * kEdge + 3,
                         kSkinHeight - kTitleHeight - kEdge + 3));
  // The unused middle shows the felt, so a mistaken slice stands out.
  painter.fillRect(
      QRect(kEdge, kTitleHeight, kSkinWidth - 2 * kEdge, kSkinHeight - kTitleHeight - kEdge),
      palette::kFeltDark);
  return image;
}

// Hover and pressed override the brown normal colours; close uses reds and minimise uses golds.
// For close, pressed runs the gradient from dark to light, the reverse of hover, and the mark
// shifts 0.6 px down and right, so the button looks pushed in.
QImage PaintFrameButton(FrameButton button, FrameButtonLook look) {
  QImage image = NewCanvas(16, 16);
  QPainter painter(&image);
  SetSmooth(painter);
  const bool close = button == FrameButton::kClose;
  QColor top = QColor(0x8a, 0x56, 0x2a);
  QColor bottom = QColor(0x3a, 0x1e, 0x0a);
  QColor mark = palette::kGoldPale;
  if (look == FrameButtonLook::kHover) {
    top = close ? QColor(0xf0, 0x5a, 0x40) : palette::kGoldPale;
    bottom = close ? QColor(0xa0, 0x18, 0x08) : palette::kGold;
    mark = close ? QColor(0xff, 0xff, 0xff) : QColor(0x4a, 0x20, 0x04);
  } else if (look == FrameButtonLook::kPressed) {
    top = close ? QColor(0x90, 0x10, 0x04) : palette::kGoldDark;
    bottom = close ? QColor(0xc8, 0x30, 0x18) : palette::kGold;
    mark = close ? QColor(0xff, 0xe0, 0xd0) : QColor(0x30, 0x14, 0x00);
  }
  // A 0.8 inset in the 16 px canvas keeps the antialiased 1 px pen inside. The centre is (8, 8).
  const QRectF face(0.8, 0.8, 14.4, 14.4);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  painter.setPen(QPen(palette::kGold, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(face, 3.5, 3.5);
  const QPointF shift = look == FrameButtonLook::kPressed ? QPointF(0.6, 0.6) : QPointF(0, 0);
  const QPointF c = face.center() + shift;
  painter.setPen(QPen(mark, 1.8, Qt::SolidLine, Qt::RoundCap));
  // The close cross spans 6.6 px each way. The minimise bar is 7.6 px wide, 2.8 px below the
  // centre.
  if (close) {
    painter.drawLine(c + QPointF(-3.3, -3.3), c + QPointF(3.3, 3.3));
    painter.drawLine(c + QPointF(-3.3, 3.3), c + QPointF(3.3, -3.3));
  } else {
    painter.drawLine(c + QPointF(-3.8, 2.8), c + QPointF(3.8, 2.8));
  }
  return image;
}

// The frame pen is max(1, s/24), so it is 2 px at size 48. The tile box is 0.6s wide, centred
// horizontally, and 0.84s tall from 0.08s. At size 16 that is 9.6 x 13.44 at (3.2, 1.28).
QImage PaintWindowIcon(int size) {
  QImage image = NewCanvas(size, size);
  QPainter painter(&image);
  SetSmooth(painter);
  const qreal s = size;
  QRadialGradient felt(QPointF(s * 0.4, s * 0.35), s * 0.8);
  felt.setColorAt(0, palette::kFeltLight);
  felt.setColorAt(1, palette::kFeltDark);
  painter.setPen(QPen(palette::kGold, std::max(1.0, s / 24)));
  painter.setBrush(felt);
  painter.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.2, s * 0.2);
  const QRectF tile_box((s - s * 0.6) / 2, s * 0.08, s * 0.6, s * 0.84);
  // Fit::kInk makes the character fill the plate rather than an em square.
  if (size <= 20) {
    // At icon size the tile body would blur into the word; a plain ivory plate reads better.
    painter.setPen(QPen(palette::kIvoryEdge, 0.8));
    painter.setBrush(palette::kIvory);
    painter.drawRoundedRect(tile_box, 1.5, 1.5);
    TextStyle word;
    word.fill = palette::kRed;
    word.embolden = 0.5;
    word.fit = Fit::kInk;
    DrawText(painter, QStringLiteral("中"), tile_box.adjusted(1.2, 1.8, -1.2, -1.8), word);
    return image;
  }
  // The tile is rendered at the box size rounded to whole pixels, then placed at the box's
  // unrounded top-left.
  const QImage tile = PaintStandingFront(
      tile_box.size().toSize(),
      [](QPainter& p, const QRectF& box) { PaintSuitGlyph(p, box, kHonours, 5); });
  painter.drawImage(tile_box.topLeft(), tile);
  return image;
}

QImage PaintHandCursor() {
  QImage image = NewCanvas(32, 32);
  QPainter painter(&image);
  SetSmooth(painter);
  QPainterPath hand;
  hand.addRoundedRect(QRectF(8, 0.8, 5, 16), 2.5, 2.5);    // pointing finger
  hand.addRoundedRect(QRectF(12.5, 9, 4.5, 9), 2.2, 2.2);  // folded fingers
  hand.addRoundedRect(QRectF(16.5, 10, 4.5, 9), 2.2, 2.2);
  hand.addRoundedRect(QRectF(20.5, 11.5, 4.2, 8.5), 2.1, 2.1);
  hand.addRoundedRect(QRectF(6, 13, 18.7, 14), 5, 5);  // palm
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-2.5, -2.2, 10, 4.4), 2.2, 2.2);
  // The thumb is built around the origin. It is rotated 50° about its own centre first, then moved
  // to (5.5, 17) and merged into the hand.
  hand = hand.united(QTransform().translate(5.5, 17).rotate(50).map(thumb));
  // simplified leaves only the outer contour, so the black pen does not trace the overlaps between
  // fingers and palm.
  hand = hand.simplified();
  painter.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::white);
  painter.drawPath(hand);
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
  // Grey creases between the folded fingers, and a line across the base of the palm.
  for (qreal x : {16.7, 20.7}) painter.drawLine(QPointF(x, 14), QPointF(x, 18));
  painter.drawLine(QPointF(9, 26), QPointF(22, 26));
  return image;
}

}  // namespace artgen
