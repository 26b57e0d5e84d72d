// Tile bodies: the ivory face layer, the amber back layer and the thickness that shows.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <functional>

namespace artgen {

// Draws a face upright into the box it is given.
using GlyphPainter = std::function<void(QPainter&, const QRectF&)>;

// A tile lying on the table seen from the own seat, its front edge showing at the bottom.
// Without a glyph it lies face down. turn_degrees (0, 90, 180, 270) turns the face towards the
// seat it belongs to.
QImage PaintLyingTile(QSize size, int turn_degrees, const GlyphPainter& glyph);

// A tile of the own hand, standing and facing the player.
QImage PaintStandingFront(QSize size, const GlyphPainter& glyph);

// A standing tile seen from behind (the opposite hand, or own tiles turned away).
QImage PaintStandingBack(QSize size);

// A standing tile of a side seat, seen along its long edge; face_on_left for the left seat.
QImage PaintStandingSide(QSize size, bool face_on_left);

}  // namespace artgen
