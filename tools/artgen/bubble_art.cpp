/*
 * Paints speech-bubble images: a claim bubble with a word in it, a small mark with three dots, and
 * plain boxes for each seat. Every painter picks a BubbleShape holding the canvas size, body
 * rectangle, the two ends of the tail's base and the tip, then BubblePath joins the rounded body
 * and curved tail into one outline. PaintShadow draws an offset soft shadow of that outline first,
 * and the fill, border and contents go over it.
 */
#include "bubble_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>

#include "paint_kit.h"

namespace artgen {
namespace {

// Tail base points lie on the body's edge and the tip lies outside the body but inside the canvas.
struct BubbleShape {
  QSize size;
  QRectF body;
  QPointF base_from;  // where the tail leaves the body
  QPointF base_to;
  QPointF tip;
};

QPainterPath BubblePath(const BubbleShape& shape, qreal radius) {
  QPainterPath body;
  body.addRoundedRect(shape.body, radius, radius);
  // The tail curves out of the body so that it reads as one stroke with it.
  QPainterPath tail;
  // The first curve's control point sits halfway from base_from to the tip, nudged by 5% of the
  // offset from body centre to base midpoint; for the right claim bubble that offset is (111, 62)
  // - (57, 50) = (54, 12), a nudge of (2.7, 0.6).
  const QPointF mid = (shape.base_from + shape.base_to) / 2;
  tail.moveTo(shape.base_from);
  tail.quadTo((shape.base_from + shape.tip) / 2 + (mid - shape.body.center()) * 0.05, shape.tip);
  tail.quadTo((shape.base_to + shape.tip) / 2, shape.base_to);
  // Running back to the body centre closes the tail inside the body, so the union leaves no gap
  // and simplified merges the overlap into one outline.
  tail.lineTo(shape.body.center());
  tail.closeSubpath();
  return body.united(tail).simplified();
}

// All three tails share the 131 x 102 canvas; the body moves aside to make room for the tail.
BubbleShape ClaimShape(TailSide tail) {
  const QSize size(131, 102);
  switch (tail) {
    case TailSide::kLeft:
      return {size, QRectF(20, 6, 107, 88), QPointF(20, 52), QPointF(20, 72), QPointF(2, 88)};
    case TailSide::kUp:
      return {size, QRectF(5, 22, 121, 76), QPointF(30, 22), QPointF(52, 22), QPointF(12, 2)};
    case TailSide::kRight:
    default:
      return {size, QRectF(4, 6, 107, 88), QPointF(111, 52), QPointF(111, 72), QPointF(129, 88)};
  }
}

// Shadow drawn as a few widening copies, a cheap blur that keeps the surround transparent.
void PaintShadow(QPainter& painter, const QPainterPath& path, QPointF offset, int strength) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  // Strokes from widest and faintest to thinnest: for strength 90 the alphas are 90/6, 90/5, 90/4,
  // 90/3, 90/2, i.e. 15, 18, 22, 30, 45, at widths 6.1 down to 0.1, so overlaps build a darker
  // core.
  for (int spread = 4; spread >= 0; --spread) {
    painter.setPen(QPen(QColor(0, 0, 0, strength / (spread + 2)), spread * 1.5 + 0.1, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path.translated(offset));
  }
  painter.fillPath(path.translated(offset), QColor(0, 0, 0, strength / 2));
  painter.restore();
}

}  // namespace

QImage PaintClaimBubble(const QString& word, TailSide tail) {
  const BubbleShape shape = ClaimShape(tail);
  QImage image = NewCanvas(shape.size.width(), shape.size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  const QPainterPath path = BubblePath(shape, 22);
  PaintShadow(painter, path, QPointF(1.5, 2), 90);
  QRadialGradient fill(shape.body.center() - QPointF(20, 20), shape.body.width() * 0.8);
  fill.setColorAt(0, QColor(0xff, 0xff, 0xff));
  fill.setColorAt(1, QColor(0xfb, 0xf0, 0xd2));
  painter.setPen(QPen(palette::kGoldDark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPath(path);
  painter.setPen(QPen(QColor(0xf0, 0xc8, 0x60, 160), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(shape.body.adjusted(4, 4, -4, -4), 18, 18);
  // An empty word gives the bare bubble with no text.
  if (word.isEmpty()) return image;

  TextStyle style;
  QLinearGradient red(0, shape.body.top(), 0, shape.body.bottom());
  red.setColorAt(0, QColor(0xf0, 0x30, 0x20));
  red.setColorAt(1, QColor(0xa8, 0x0c, 0x06));
  style.fill = red;
  style.outline = QColor(0xff, 0xe0, 0x80);
  style.outline_width = 1.6;
  style.embolden = 2.0;
  style.shadow = QColor(0x60, 0x20, 0x00, 120);
  style.shadow_offset = {2, 2};
  const QPointF c = shape.body.center();
  // A single character gets a 60 x 60 box, longer words a wider 92 x 48 one, both centred on the
  // body.
  const QRectF box = word.size() == 1 ? QRectF(c.x() - 30, c.y() - 30, 60, 60)
                                      : QRectF(c.x() - 46, c.y() - 24, 92, 48);
  DrawText(painter, word, box, style);
  return image;
}

QImage PaintSpeechMark(TailSide tail) {
  BubbleShape shape;
  switch (tail) {
    case TailSide::kLeft:
      shape = {QSize(64, 56), QRectF(12, 4, 48, 36), QPointF(14, 24), QPointF(14, 34),
               QPointF(2, 50)};
      break;
    case TailSide::kUp:
      shape = {QSize(64, 56), QRectF(4, 16, 56, 36), QPointF(14, 16), QPointF(26, 16),
               QPointF(6, 2)};
      break;
    case TailSide::kRight:
    default:
      shape = {QSize(64, 56), QRectF(4, 4, 48, 36), QPointF(50, 24), QPointF(50, 34),
               QPointF(62, 50)};
      break;
  }
  QImage image = NewCanvas(shape.size.width(), shape.size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  const QPainterPath path = BubblePath(shape, 12);
  PaintShadow(painter, path, QPointF(1, 1.5), 70);
  painter.setPen(QPen(palette::kGoldDark, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(0xff, 0xfb, 0xee));
  painter.drawPath(path);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x50, 0x40, 0x30));
  const QPointF c = shape.body.center();
  // Three dots 12 apart straddle the body centre.
  for (int dot = -1; dot <= 1; ++dot) painter.drawEllipse(c + QPointF(12.0 * dot, 0), 3.6, 3.6);
  return image;
}

// Each seat gets its own canvas size and a tail pointing from the body toward that seat; the
// default covers kRight.
QImage PaintSpeechBox(SpeechSeat seat) {
  BubbleShape shape;
  switch (seat) {
    case SpeechSeat::kOwn:
      shape = {QSize(174, 92), QRectF(3, 3, 164, 66), QPointF(22, 69), QPointF(44, 69),
               QPointF(6, 88)};
      break;
    case SpeechSeat::kLeft:
      shape = {QSize(198, 92), QRectF(22, 3, 169, 82), QPointF(22, 28), QPointF(22, 50),
               QPointF(2, 42)};
      break;
    case SpeechSeat::kOpposite:
      shape = {QSize(208, 104), QRectF(3, 24, 198, 74), QPointF(24, 24), QPointF(48, 24),
               QPointF(14, 2)};
      break;
    case SpeechSeat::kRight:
    default:
      shape = {QSize(208, 104), QRectF(3, 16, 180, 82), QPointF(183, 22), QPointF(183, 46),
               QPointF(205, 3)};
      break;
  }
  QImage image = NewCanvas(shape.size.width(), shape.size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  const QPainterPath path = BubblePath(shape, 16);
  PaintShadow(painter, path, QPointF(3, 3), 110);
  painter.setPen(QPen(QColor(0xb4, 0xb4, 0xb4), 1.2));
  painter.setBrush(Qt::white);
  painter.drawPath(path);
  return image;
}

}  // namespace artgen
