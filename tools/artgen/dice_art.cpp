/*
 * Paints the die faces. PipSpots holds pip centres as fractions of the face side for one to six
 * pips. PaintFace draws a rounded face centred on the painter's origin with those pips, so its
 * callers translate, and sometimes rotate, first. PaintDieFace draws an upright face that fills
 * the canvas. PaintTumblingDie derives the angle, size, pip count and shade from the frame number,
 * and adds motion arcs and a second face behind.
 */
#include "dice_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRadialGradient>
#include <vector>

#include "paint_kit.h"

namespace artgen {
namespace {

const std::vector<QPointF>& PipSpots(int pips) {
  static const std::vector<std::vector<QPointF>> kSpots = {
      {{0.5, 0.5}},
      {{0.27, 0.27}, {0.73, 0.73}},
      {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
      {{0.28, 0.28}, {0.72, 0.28}, {0.28, 0.72}, {0.72, 0.72}},
      {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
      {{0.28, 0.22}, {0.28, 0.5}, {0.28, 0.78}, {0.72, 0.22}, {0.72, 0.5}, {0.72, 0.78}},
  };
  // pips must be 1 to 6; it selects row pips - 1 of the table.
  return kSpots[pips - 1];
}

// Draws a die face centred on the origin with the given side; the one and the four are red.
void PaintFace(QPainter& painter, qreal side, int pips, qreal shade) {
  const QRectF body(-side / 2, -side / 2, side, side);
  QRadialGradient fill(body.topLeft() + QPointF(side * 0.3, side * 0.3), side);
  fill.setColorAt(0, Mix(QColor(0xff, 0xff, 0xf8), QColor(0x90, 0x86, 0x70), shade));
  fill.setColorAt(1, Mix(QColor(0xe0, 0xd6, 0xbc), QColor(0x70, 0x66, 0x50), shade));
  painter.setPen(QPen(QColor(0x7a, 0x6a, 0x4a), 0.9));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, side * 0.2, side * 0.2);
  const QColor pip = (pips == 1 || pips == 4) ? QColor(0xd4, 0x16, 0x16) : QColor(0x1a, 0x1a, 0x2a);
  // The single pip is the largest and the four pips are mid-sized: on a 20-pixel side, a lone pip
  // has a radius of 3.4 pixels and a pip of four has 2.2.
  const qreal radius = side * (pips == 1 ? 0.17 : pips == 4 ? 0.11 : 0.095);
  painter.setPen(Qt::NoPen);
  painter.setBrush(pip);
  for (const QPointF& spot : PipSpots(pips)) {
    painter.drawEllipse(QPointF(body.left() + spot.x() * side, body.top() + spot.y() * side),
                        radius, radius);
  }
}

}  // namespace

QImage PaintDieFace(int pips) {
  QImage image = NewCanvas(kDieSize, kDieSize);
  QPainter painter(&image);
  SetSmooth(painter);
  painter.translate(kDieSize / 2.0, kDieSize / 2.0);
  // Making the face 1.6 pixels smaller than the canvas leaves 0.8 pixels on each side for the
  // outline.
  PaintFace(painter, kDieSize - 1.6, pips, 0);
  return image;
}

QImage PaintTumblingDie(int frame) {
  QImage image = NewCanvas(kDieSize, kDieSize);
  QPainter painter(&image);
  SetSmooth(painter);
  // Frame 2 gives 86 degrees and a side of 14.4; the side cycles through 13.2, 13.8 and 14.4.
  const qreal angle = 12.0 + frame * 37.0;
  const qreal side = 13.2 + (frame % 3) * 0.6;
  // Motion arcs behind the die.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 230, 110), 1.1, Qt::SolidLine, Qt::RoundCap));
  const QRectF orbit(1.5, 1.5, kDieSize - 3, kDieSize - 3);
  // Qt arcs take sixteenths of a degree. The two arcs start 180 degrees apart and turn with the
  // die's angle.
  painter.drawArc(orbit, static_cast<int>((angle + 150) * 16), 70 * 16);
  painter.drawArc(orbit.adjusted(2, 2, -2, -2), static_cast<int>((angle + 330) * 16), 50 * 16);

  painter.translate(kDieSize / 2.0, kDieSize / 2.0);
  painter.rotate(angle);
  // A second face peeks out along one edge, so the die looks caught mid-turn.
  const qreal depth = 2.2 + (frame % 4) * 0.5;
  painter.setPen(QPen(QColor(0x7a, 0x6a, 0x4a), 0.8));
  painter.setBrush(QColor(0xb8, 0xac, 0x90));
  // Drawn first, so the face painted next covers it except for a depth-wide strip along two edges;
  // depth cycles from 2.2 to 3.7 with frame % 4.
  painter.drawRoundedRect(QRectF(-side / 2 + depth, -side / 2 + depth, side, side), side * 0.2,
                          side * 0.2);
  // The pip count cycles from 1 to 6, and shade cycles through 0, 0.08 and 0.16.
  PaintFace(painter, side, frame % 6 + 1, 0.08 * (frame % 3));
  return image;
}

}  // namespace artgen
