// The printed faces of the tiles: dots, bamboo sticks, characters, honours and flowers.
#pragma once

#include <QPainter>
#include <QRectF>

namespace artgen {

// Suit index as the tile codes number it: 0 honours, 1 bamboo, 2 characters, 3 dots.
enum SuitIndex { kHonours = 0, kBamboo = 1, kCharacters = 2, kDots = 3 };

// Draws the face of a suit tile (rank 1..9, honours 1..7) upright into box.
void PaintSuitGlyph(QPainter& painter, const QRectF& box, int suit_index, int rank);

// Draws flower 1..8 (four seasons, then four plants) upright into box; 9 is the blank face.
void PaintFlowerGlyph(QPainter& painter, const QRectF& box, int flower);

}  // namespace artgen
