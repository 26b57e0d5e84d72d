/*
 * Paints tile bodies as two stacked layers, an ivory face layer and an amber back layer, with an
 * optional GlyphPainter drawing on the face. Most painters fill a full rounded body first and then
 * paint a smaller surface over part of it, so the strip left uncovered becomes the visible
 * thickness: at the bottom for lying tiles, at the top for standing ones. The side view instead
 * lays a shading fill over its body. CornerRadius sets the curve in every painter, so the layers
 * of one tile match. DrawFaceSurface, PaintBackOrnament and PaintGlyphTurned are shared between
 * the lying and standing painters.
 */
#include "tile_bodies.h"

#include <QLinearGradient>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "paint_kit.h"

namespace artgen {
namespace {

using palette::kBackDark;
using palette::kBackLight;
using palette::kIvory;
using palette::kIvoryEdge;
using palette::kIvoryShade;

qreal CornerRadius(QSize size) {
  // 13% of the shorter side, never below 2.5: 45 x 60 gives 5.85, and 24 x 36 gives 3.12.
  return std::max<qreal>(2.5, std::min(size.width(), size.height()) * 0.13);
}

// A faint gold frame and a small lozenge on the back, so backs are not a flat block of colour.
void PaintBackOrnament(QPainter& painter, const QRectF& face, qreal radius) {
  // The frame is inset 14% of the face's shorter side, at least 2.5; the lozenge's half-diagonal
  // is 22% of the frame's shorter side.
  const qreal inset = std::max<qreal>(2.5, std::min(face.width(), face.height()) * 0.14);
  const QRectF frame = face.adjusted(inset, inset, -inset, -inset);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 236, 170, 150), 1));
  // The frame radius is 60% of the tile's, so it nests inside the rounded face.
  painter.drawRoundedRect(frame, radius * 0.6, radius * 0.6);
  const QPointF c = frame.center();
  const qreal d = std::min(frame.width(), frame.height()) * 0.22;
  QPainterPath lozenge;
  lozenge.moveTo(c.x(), c.y() - d);
  lozenge.lineTo(c.x() + d, c.y());
  lozenge.lineTo(c.x(), c.y() + d);
  lozenge.lineTo(c.x() - d, c.y());
  lozenge.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 236, 170, 120));
  painter.drawPath(lozenge);
}

void DrawFaceSurface(QPainter& painter, const QRectF& face, qreal radius, bool face_up) {
  // A diagonal gradient from top left to bottom right; face_up picks the ivory colours, false the
  // back colours.
  QLinearGradient fill(face.topLeft(), face.bottomRight());
  fill.setColorAt(0, face_up ? kIvory : kBackLight);
  fill.setColorAt(1, face_up ? kIvoryShade : kBackDark);
  painter.setPen(QPen(face_up ? kIvoryEdge : kBackDark.darker(140), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(face, radius, radius);
  // The bevel sits 0.8 px inside the outline with the radius reduced by the same amount, floored
  // at 0; its highlight is stronger on ivory (alpha 220) than on the back (110).
  DrawBevel(painter, face.adjusted(0.8, 0.8, -0.8, -0.8), std::max<qreal>(0, radius - 0.8),
            QColor(255, 255, 255, face_up ? 220 : 110),
            face_up ? QColor(150, 130, 90, 70) : QColor(90, 40, 0, 90));
}

void PaintGlyphTurned(QPainter& painter, const QRectF& box, int turn_degrees,
                      const GlyphPainter& glyph) {
  painter.save();
  painter.translate(box.center());
  painter.rotate(turn_degrees);
  // For 90 and 270 degrees the width and height are swapped, so a glyph drawn upright in its own
  // frame fills the box after the turn: a 40 x 25 box turned 90 hands the glyph 25 x 40.
  const bool sideways = turn_degrees % 180 != 0;
  const qreal w = sideways ? box.height() : box.width();
  const qreal h = sideways ? box.width() : box.height();
  glyph(painter, QRectF(-w / 2, -h / 2, w, h));
  painter.restore();
}

}  // namespace

QImage PaintLyingTile(QSize size, int turn_degrees, const GlyphPainter& glyph) {
  QImage image = NewCanvas(size.width(), size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  // An empty GlyphPainter means face down: back colours on top, the ornament and no glyph.
  const bool face_up = static_cast<bool>(glyph);
  const qreal w = size.width();
  const qreal h = size.height();
  // The thickness is 14% of the height, rounded, at least 4: 60 high gives 8, and 35 or 36 high
  // gives 5.
  const qreal thickness = std::max<qreal>(4, std::round(h * 0.14));
  const qreal radius = CornerRadius(size);
  // Inset 0.5 so 1 px outlines fall on whole pixels; face is the same rect less the thickness at
  // the bottom.
  const QRectF body(0.5, 0.5, w - 1, h - 1);
  const QRectF face(0.5, 0.5, w - 1, h - 1 - thickness);

  // The front edge shows the layer under the top surface and, below it, the other layer.
  const QColor near_layer = face_up ? kIvoryShade.darker(108) : kBackDark;
  const QColor far_layer = face_up ? kBackDark : kIvoryShade.darker(105);
  // The gradient spans only the strip from the face bottom to the body bottom, so its stops map
  // onto the visible thickness; the jump between 0.5 and 0.54 makes a sharp seam between the
  // layers.
  QLinearGradient edge(0, face.bottom(), 0, body.bottom());
  edge.setColorAt(0, near_layer);
  edge.setColorAt(0.5, near_layer.darker(108));
  edge.setColorAt(0.54, far_layer);
  edge.setColorAt(1, far_layer.darker(120));
  painter.setPen(QPen(kIvoryEdge.darker(115), 1));
  painter.setBrush(edge);
  // The whole body takes the edge gradient first, then the face covers all but the bottom strip,
  // so this order matters.
  painter.drawRoundedRect(body, radius, radius);

  DrawFaceSurface(painter, face, radius, face_up);
  if (!face_up) {
    PaintBackOrnament(painter, face, radius);
    return image;
  }
  // The margin is 9% of the smaller of width and face height, at least 2: the 45 x 60 tile has a
  // 51 high face and a margin of about 4.05.
  const qreal margin = std::max<qreal>(2, std::min(w, face.height()) * 0.09);
  PaintGlyphTurned(painter, face.adjusted(margin, margin, -margin, -margin), turn_degrees, glyph);
  return image;
}

QImage PaintStandingFront(QSize size, const GlyphPainter& glyph) {
  QImage image = NewCanvas(size.width(), size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  const qreal w = size.width();
  const qreal h = size.height();
  const qreal radius = CornerRadius(size);
  // The rim is 7% of the height, rounded, at least 3: 78 high gives 5, and 36 high gives 3.
  const qreal rim = std::max<qreal>(3, std::round(h * 0.07));
  const QRectF body(0.5, 0.5, w - 1, h - 1);
  // Seen from a little above: the back layer shows as a rim over the top of the face.
  QLinearGradient back(body.topLeft(), body.topRight());
  back.setColorAt(0, kBackLight);
  back.setColorAt(1, kBackDark);
  painter.setPen(QPen(kBackDark.darker(140), 1));
  painter.setBrush(back);
  // The body is filled in back colours; the face drawn next starts at y = rim, so only a strip of
  // back shows above it.
  painter.drawRoundedRect(body, radius, radius);

  const QRectF face(0.5, rim, w - 1, h - 0.5 - rim);
  QLinearGradient fill(face.topLeft(), face.bottomLeft());
  fill.setColorAt(0, kIvory);
  // The ivory holds flat to 85% and shades only near the bottom edge.
  fill.setColorAt(0.85, kIvory);
  fill.setColorAt(1, kIvoryShade);
  painter.setPen(QPen(kIvoryEdge, 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(face, radius, radius);
  DrawBevel(painter, face.adjusted(0.8, 0.8, -0.8, -0.8), radius - 0.8, QColor(255, 255, 255, 230),
            QColor(150, 130, 90, 80));
  const qreal margin = std::max<qreal>(3, w * 0.09);
  // The side margin is 9% of the width, at least 3, and 1.3 times that above and below.
  const QRectF box = face.adjusted(margin, margin * 1.3, -margin, -margin * 1.3);
  glyph(painter, box);
  return image;
}

QImage PaintStandingBack(QSize size) {
  QImage image = NewCanvas(size.width(), size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  const qreal w = size.width();
  const qreal h = size.height();
  const qreal radius = CornerRadius(size);
  const qreal rim = std::max<qreal>(3, std::round(h * 0.07));
  const QRectF body(0.5, 0.5, w - 1, h - 1);
  // The face layer shows as an ivory rim beyond the top of the back.
  painter.setPen(QPen(kIvoryEdge, 1));
  painter.setBrush(kIvoryShade);
  // The reverse of the front: an ivory body with the back surface from rim down, leaving ivory
  // above it.
  painter.drawRoundedRect(body, radius, radius);
  const QRectF back(0.5, rim, w - 1, h - 0.5 - rim);
  DrawFaceSurface(painter, back, radius, false);
  PaintBackOrnament(painter, back, radius);
  return image;
}

QImage PaintStandingSide(QSize size, bool face_on_left) {
  QImage image = NewCanvas(size.width(), size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  const qreal w = size.width();
  const qreal h = size.height();
  const qreal radius = CornerRadius(size);
  const QRectF body(0.5, 0.5, w - 1, h - 1);
  // Across the edge: ivory face layer on the player's side, amber back layer towards the table.
  QLinearGradient across(body.topLeft(), body.topRight());
  // at mirrors each stop when the face is on the right, so one list serves both seats: ivory
  // across 0..0.4 of the width, a step to amber at 0.43, darkening towards the far side.
  const auto at = [face_on_left](qreal x) { return face_on_left ? x : 1 - x; };
  across.setColorAt(at(0), kIvoryShade.darker(105));
  across.setColorAt(at(0.2), kIvory);
  across.setColorAt(at(0.4), kIvoryShade);
  across.setColorAt(at(0.43), kBackLight);
  across.setColorAt(at(0.75), kBackLight.darker(105));
  across.setColorAt(at(1), kBackDark);
  painter.setPen(QPen(kBackDark.darker(140), 1));
  painter.setBrush(across);
  painter.drawRoundedRect(body, radius, radius);
  // The lower part is in the shadow of the tile in front of it.
  QLinearGradient shade(0, 0, 0, h);
  shade.setColorAt(0, QColor(255, 255, 255, 70));
  shade.setColorAt(0.3, QColor(255, 255, 255, 0));
  shade.setColorAt(1, QColor(60, 30, 0, 60));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawRoundedRect(body, radius, radius);
  return image;
}

}  // namespace artgen
