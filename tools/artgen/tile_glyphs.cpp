/*
 * Draws the face markings of suit tiles and flowers into a box that the tile body painters give.
 * PaintSuitGlyph picks a painter by suit index (honours, bamboo, characters, and dots for any
 * other index) and wraps it in save and restore, so pen and brush changes stay inside. Dots and
 * bamboo place shapes from static layout tables indexed by rank - 2, with positions and sizes as
 * fractions of the box, so one table serves every tile size; rank 1 of each has its own drawing.
 * Characters, honours and flowers take one letter from a string by rank and draw it with DrawText.
 */
#include "tile_glyphs.h"

#include <QLinearGradient>
#include <QPen>
#include <QString>
#include <algorithm>
#include <vector>

#include "paint_kit.h"

namespace artgen {
namespace {

constexpr QColor kDotGreen{0x18, 0x86, 0x3a};
constexpr QColor kDotRed{0xd0, 0x22, 0x22};
constexpr QColor kDotBlue{0x1c, 0x4c, 0xb4};
constexpr QColor kStickGreen{0x1e, 0x8c, 0x3c};
constexpr QColor kStickBlue{0x20, 0x5a, 0xb8};
constexpr QColor kStickRed{0xc8, 0x26, 0x22};

// Maps a layout's colour code to a coin colour: 'r' is red, 'b' is blue, and every other code, 'g'
// included, is green.
QColor SpotColour(char code) {
  switch (code) {
    case 'r':
      return kDotRed;
    case 'b':
      return kDotBlue;
    default:
      return kDotGreen;
  }
}

// One coin: a coloured ring around an ivory ring and a coloured centre; tiny coins stay plain.
void DrawDot(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
  // Circles are layered from largest to smallest, each covering the middle of the last: a darker
  // ring, then the colour disk at 86%.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour.darker(125));
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius * 0.86, radius * 0.86);
  // Below radius 3.4 only a small ivory centre is added; above it come an ivory ring at 60%, a
  // colour centre at 40% and a small white glint offset up and left.
  if (radius < 3.4) {
    painter.setBrush(palette::kIvory);
    painter.drawEllipse(centre, radius * 0.34, radius * 0.34);
    return;
  }
  painter.setBrush(palette::kIvory);
  painter.drawEllipse(centre, radius * 0.6, radius * 0.6);
  painter.setBrush(colour);
  painter.drawEllipse(centre, radius * 0.4, radius * 0.4);
  painter.setBrush(QColor(255, 255, 255, 210));
  painter.drawEllipse(centre - QPointF(radius * 0.12, radius * 0.12), radius * 0.12, radius * 0.12);
}

// The single coin is a large medallion with alternating rings.
void DrawGrandDot(QPainter& painter, QPointF centre, qreal radius) {
  // Seven disks painted from the largest (1.0) down to 0.18, alternating colour and ivory, so each
  // leaves a ring of the one under it showing.
  const QColor rings[] = {kDotGreen, palette::kIvory, kDotRed, palette::kIvory,
                          kDotBlue,  palette::kIvory, kDotRed};
  const qreal sizes[] = {1.0, 0.84, 0.74, 0.56, 0.47, 0.3, 0.18};
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 7; ++i) {
    painter.setBrush(rings[i]);
    painter.drawEllipse(centre, radius * sizes[i], radius * sizes[i]);
  }
  // Eight petals on the outer ring make it read as an ornament, not a target.
  painter.setBrush(palette::kIvory);
  for (int i = 0; i < 8; ++i) {
    painter.save();
    painter.translate(centre);
    painter.rotate(45.0 * i);
    // The petals sit at 92% of the radius, inside the outer green ring between 84% and 100%, one
    // every 45 degrees.
    painter.drawEllipse(QPointF(0, -radius * 0.92), radius * 0.07, radius * 0.07);
    painter.restore();
  }
}

struct Spot {
  double x;
  double y;
  char colour;
};

struct DotLayout {
  // Coin radius as fractions of the box width and height; the smaller of the two products is used.
  double radius_of_width;
  double radius_of_height;
  std::vector<Spot> spots;
};

const DotLayout& DotLayoutFor(int rank) {
  // Built once, on the first call. Entry 0 is rank 2 and entry 7 is rank 9, so rank must be 2..9;
  // each spot holds x and y as fractions of the box and a colour code.
  static const std::vector<DotLayout> kLayouts = {
      {0.30, 0.22, {{0.5, 0.26, 'g'}, {0.5, 0.74, 'b'}}},
      {0.19, 0.16, {{0.2, 0.18, 'b'}, {0.5, 0.5, 'r'}, {0.8, 0.82, 'g'}}},
      {0.23, 0.19, {{0.27, 0.25, 'b'}, {0.73, 0.25, 'g'}, {0.27, 0.75, 'g'}, {0.73, 0.75, 'b'}}},
      {0.18,
       0.15,
       {{0.21, 0.19, 'b'},
        {0.79, 0.19, 'g'},
        {0.5, 0.5, 'r'},
        {0.21, 0.81, 'g'},
        {0.79, 0.81, 'b'}}},
      {0.2,
       0.13,
       {{0.28, 0.16, 'g'},
        {0.72, 0.16, 'g'},
        {0.28, 0.5, 'r'},
        {0.72, 0.5, 'r'},
        {0.28, 0.84, 'r'},
        {0.72, 0.84, 'r'}}},
      {0.15,
       0.105,
       {{0.2, 0.1, 'g'},
        {0.5, 0.22, 'g'},
        {0.8, 0.34, 'g'},
        {0.3, 0.6, 'r'},
        {0.7, 0.6, 'r'},
        {0.3, 0.88, 'r'},
        {0.7, 0.88, 'r'}}},
      {0.19,
       0.105,
       {{0.28, 0.12, 'b'},
        {0.72, 0.12, 'b'},
        {0.28, 0.373, 'b'},
        {0.72, 0.373, 'b'},
        {0.28, 0.627, 'b'},
        {0.72, 0.627, 'b'},
        {0.28, 0.88, 'b'},
        {0.72, 0.88, 'b'}}},
      {0.145,
       0.13,
       {{0.19, 0.17, 'b'},
        {0.5, 0.17, 'b'},
        {0.81, 0.17, 'b'},
        {0.19, 0.5, 'r'},
        {0.5, 0.5, 'r'},
        {0.81, 0.5, 'r'},
        {0.19, 0.83, 'g'},
        {0.5, 0.83, 'g'},
        {0.81, 0.83, 'g'}}},
  };
  return kLayouts[rank - 2];
}

void PaintDots(QPainter& painter, const QRectF& box, int rank) {
  if (rank == 1) {
    // The radius is 47% of the shorter side, so the medallion spans 94% of it.
    DrawGrandDot(painter, box.center(), std::min(box.width(), box.height()) * 0.47);
    return;
  }
  const DotLayout& layout = DotLayoutFor(rank);
  // For a 24 x 25 box at rank 9 this is min(3.48, 3.25) = 3.25, under 3.4, so DrawDot paints plain
  // small coins.
  const qreal radius =
      std::min(box.width() * layout.radius_of_width, box.height() * layout.radius_of_height);
  for (const Spot& spot : layout.spots) {
    // Spot fractions are turned into pixels inside the box.
    const QPointF centre(box.left() + box.width() * spot.x, box.top() + box.height() * spot.y);
    DrawDot(painter, centre, radius, SpotColour(spot.colour));
  }
}

// One bamboo stick: a rounded cane, lit from the left, with a joint in the middle and at the ends.
void DrawStick(QPainter& painter, const QRectF& rect, const QColor& colour) {
  const qreal w = rect.width();
  // Lit from the left: the cane is brightest at 35% of its width and darkest at the right.
  QLinearGradient cane(rect.topLeft(), rect.topRight());
  cane.setColorAt(0, colour.darker(135));
  cane.setColorAt(0.35, colour.lighter(150));
  cane.setColorAt(1, colour.darker(150));
  painter.setPen(Qt::NoPen);
  painter.setBrush(cane);
  // A corner radius of 45% of the width keeps the cane ends nearly round.
  painter.drawRoundedRect(rect, w * 0.45, w * 0.45);
  // Joint bands are 30% of the cane width thick, at least 1, and 120% as wide, so they bulge 10%
  // past each side; there is one near each end and one in the middle.
  const qreal band = std::max<qreal>(1.0, w * 0.3);
  painter.setBrush(colour.darker(175));
  for (qreal y : {rect.top() + band * 0.6, rect.center().y(), rect.bottom() - band * 0.6}) {
    painter.drawRoundedRect(QRectF(rect.left() - w * 0.1, y - band / 2, w * 1.2, band), band / 2,
                            band / 2);
  }
}

struct StickSpot {
  double x;
  double y;
  char colour;
};

struct StickLayout {
  double width;   // of the box width
  double height;  // of the box height
  std::vector<StickSpot> spots;
};

QColor StickColour(char code) {
  switch (code) {
    case 'r':
      return kStickRed;
    case 'b':
      return kStickBlue;
    default:
      return kStickGreen;
  }
}

const StickLayout& StickLayoutFor(int rank) {
  // Indexed like the dot table: entry 0 is rank 2, entry 7 is rank 9. Ranks 7 and 9 use three rows
  // and a 0.29 stick height; the others use two rows at 0.42.
  static const std::vector<StickLayout> kLayouts = {
      {0.2, 0.42, {{0.5, 0.26, 'g'}, {0.5, 0.74, 'b'}}},
      {0.18, 0.42, {{0.5, 0.26, 'b'}, {0.27, 0.74, 'g'}, {0.73, 0.74, 'g'}}},
      {0.18, 0.42, {{0.28, 0.26, 'b'}, {0.72, 0.26, 'g'}, {0.28, 0.74, 'g'}, {0.72, 0.74, 'b'}}},
      {0.16,
       0.42,
       {{0.18, 0.26, 'g'},
        {0.82, 0.26, 'b'},
        {0.5, 0.5, 'r'},
        {0.18, 0.74, 'b'},
        {0.82, 0.74, 'g'}}},
      {0.16,
       0.42,
       {{0.2, 0.26, 'g'},
        {0.5, 0.26, 'g'},
        {0.8, 0.26, 'g'},
        {0.2, 0.74, 'b'},
        {0.5, 0.74, 'b'},
        {0.8, 0.74, 'b'}}},
      {0.16,
       0.29,
       {{0.5, 0.16, 'r'},
        {0.2, 0.5, 'g'},
        {0.5, 0.5, 'g'},
        {0.8, 0.5, 'g'},
        {0.2, 0.84, 'g'},
        {0.5, 0.84, 'g'},
        {0.8, 0.84, 'g'}}},
      {0.13,
       0.42,
       {{0.13, 0.26, 'g'},
        {0.377, 0.26, 'b'},
        {0.623, 0.26, 'b'},
        {0.87, 0.26, 'g'},
        {0.13, 0.74, 'g'},
        {0.377, 0.74, 'b'},
        {0.623, 0.74, 'b'},
        {0.87, 0.74, 'g'}}},
      {0.16,
       0.29,
       {{0.2, 0.16, 'g'},
        {0.5, 0.16, 'r'},
        {0.8, 0.16, 'b'},
        {0.2, 0.5, 'g'},
        {0.5, 0.5, 'r'},
        {0.8, 0.5, 'b'},
        {0.2, 0.84, 'g'},
        {0.5, 0.84, 'r'},
        {0.8, 0.84, 'b'}}},
  };
  return kLayouts[rank - 2];
}

// The single stick is drawn as a young bamboo shoot with two leaves, so it stands apart.
void PaintBambooOne(QPainter& painter, const QRectF& box) {
  // The cane is 26% of the box width or 20% of its height, whichever is smaller, and runs from 12%
  // to 96% of the box height.
  const qreal w = std::min(box.width() * 0.26, box.height() * 0.2);
  const QRectF cane(box.center().x() - w / 2, box.top() + box.height() * 0.12, w,
                    box.height() * 0.84);
  DrawStick(painter, cane, kStickGreen);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kStickRed);
  // The leaves grow from a point 28% down the cane; side -1 and 1 mirror them, and each is a pair
  // of quadratic curves closing back at the root, filled red.
  const QPointF root(cane.center().x(), cane.top() + cane.height() * 0.28);
  for (int side : {-1, 1}) {
    QPainterPath leaf;
    leaf.moveTo(root);
    leaf.quadTo(root + QPointF(side * box.width() * 0.42, -box.height() * 0.02),
                root + QPointF(side * box.width() * 0.44, -box.height() * 0.22));
    leaf.quadTo(root + QPointF(side * box.width() * 0.16, -box.height() * 0.18), root);
    painter.drawPath(leaf);
  }
}

void PaintBamboo(QPainter& painter, const QRectF& box, int rank) {
  if (rank == 1) {
    PaintBambooOne(painter, box);
    return;
  }
  const StickLayout& layout = StickLayoutFor(rank);
  // Sticks are never narrower than 1.6 px, so thin boxes still show a cane.
  const qreal w = std::max<qreal>(1.6, box.width() * layout.width);
  const qreal h = box.height() * layout.height;
  for (const StickSpot& spot : layout.spots) {
    const QPointF centre(box.left() + box.width() * spot.x, box.top() + box.height() * spot.y);
    DrawStick(painter, QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h),
              StickColour(spot.colour));
  }
}

TextStyle GlyphStyle(const QColor& colour, const QRectF& box) {
  TextStyle style;
  style.fill = colour;
  // Embolden grows with the box, 2.5% of its height with a floor of 0.4: a 40 px box gives 1.0.
  style.embolden = std::max<qreal>(0.4, box.height() * 0.025);
  return style;
}

void PaintCharacters(QPainter& painter, const QRectF& box, int rank) {
  // The numeral is picked by position: rank 3 takes the third character, 三.
  static const QString kNumerals = QStringLiteral("一二三四五六七八九");
  // The upper 44% holds the numeral in ink and the lower 56% the character 萬 in red; the numeral's
  // box loses a further 2% at the bottom to leave a gap.
  const QRectF upper(box.left(), box.top(), box.width(), box.height() * 0.44);
  const QRectF lower(box.left(), box.top() + box.height() * 0.44, box.width(), box.height() * 0.56);
  DrawText(painter, kNumerals.mid(rank - 1, 1), upper.adjusted(0, 0, 0, -box.height() * 0.02),
           GlyphStyle(palette::kInk, box));
  DrawText(painter, QStringLiteral("萬"), lower, GlyphStyle(palette::kRed, box));
}

void PaintWhiteDragon(QPainter& painter, const QRectF& box) {
  // side is the width or 80% of the height, whichever is smaller; the frame is 0.9 side wide and
  // 1.12 side tall, centred on the box.
  const qreal side = std::min(box.width(), box.height() * 0.8);
  const QRectF frame(box.center().x() - side * 0.45, box.center().y() - side * 0.56, side * 0.9,
                     side * 1.12);
  // The line is 7% of side, at least 1, and also serves as the outer frame's corner radius.
  const qreal line = std::max<qreal>(1.0, side * 0.07);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::kBlue, line));
  painter.drawRoundedRect(frame, line, line);
  painter.setPen(QPen(palette::kBlue, std::max<qreal>(0.6, line * 0.4)));
  // The thin inner rectangle sits 1.6 line widths inside the frame, and the letter 1.9 of those
  // gaps inside.
  const qreal gap = line * 1.6;
  painter.drawRect(frame.adjusted(gap, gap, -gap, -gap));
  DrawText(painter, QStringLiteral("白"),
           frame.adjusted(gap * 1.9, gap * 1.9, -gap * 1.9, -gap * 1.9),
           GlyphStyle(palette::kBlue, box));
}

void PaintHonour(QPainter& painter, const QRectF& box, int rank) {
  static const QString kNames = QStringLiteral("东南西北中發");
  // Ranks 1..6 index the six letters; rank 7 is drawn as a frame holding 白 instead.
  if (rank == 7) {
    PaintWhiteDragon(painter, box);
    return;
  }
  // Rank 5 is red, rank 6 green, and ranks 1..4 ink.
  const QColor colour = rank == 5 ? palette::kRed : rank == 6 ? palette::kGreen : palette::kInk;
  // The letter box loses 12% at the top and at the bottom.
  DrawText(painter, kNames.mid(rank - 1, 1),
           box.adjusted(0, box.height() * 0.12, 0, -box.height() * 0.12), GlyphStyle(colour, box));
}

}  // namespace

void PaintSuitGlyph(QPainter& painter, const QRectF& box, int suit_index, int rank) {
  painter.save();
  switch (suit_index) {
    case kHonours:
      PaintHonour(painter, box, rank);
      break;
    case kBamboo:
      PaintBamboo(painter, box, rank);
      break;
    case kCharacters:
      PaintCharacters(painter, box, rank);
      break;
    default:
      PaintDots(painter, box, rank);
      break;
  }
  painter.restore();
}

void PaintFlowerGlyph(QPainter& painter, const QRectF& box, int flower) {
  // Flower numbers run 1..8; DescribeTileFace's ninth flower of each view, rank 9, returns here
  // with nothing drawn.
  if (flower < 1 || flower > 8) return;  // the blank face stays plain ivory
  static const QString kNames = QStringLiteral("春夏秋冬梅兰竹菊");
  static const QColor kColours[] = {{0x1c, 0x8a, 0x3c}, {0xd0, 0x26, 0x1c}, {0xc0, 0x6a, 0x10},
                                    {0x1c, 0x4a, 0xb0}, {0xc8, 0x1e, 0x5a}, {0x7a, 0x2a, 0xa8},
                                    {0x18, 0x7a, 0x36}, {0xc8, 0x8a, 0x08}};
  const QColor colour = kColours[flower - 1];
  painter.save();
  // A small corner number tells the seat of the flower, as on real tiles; it is dropped where
  // the face is too small to carry it legibly.
  const bool numbered = box.height() >= 30;
  if (numbered) {
    const QRectF corner(box.left(), box.top(), box.width() * 0.34, box.height() * 0.24);
    TextStyle digit;
    digit.fill = colour;
    digit.embolden = 0.5;
    // (flower - 1) % 4 + 1 gives 1..4 for flowers 1..4 and again for 5..8: flower 6 shows 2.
    DrawText(painter, QString::number((flower - 1) % 4 + 1), corner, digit);
  }
  // Numbered faces move the letter down 22% and right 6% to clear the corner digit; plain faces
  // only trim 8% at the top and bottom.
  const QRectF main = numbered ? box.adjusted(box.width() * 0.06, box.height() * 0.22, 0, 0)
                               : box.adjusted(0, box.height() * 0.08, 0, -box.height() * 0.08);
  DrawText(painter, kNames.mid(flower - 1, 1), main, GlyphStyle(colour, box));
  // A little blossom under the word marks the tile as a flower at a glance.
  if (numbered) {
    painter.setPen(Qt::NoPen);
    // The blossom sits in the top right, 16% in from the right and 11% down: five petals, one
    // every 72 degrees, around a gold centre.
    const QPointF centre(box.right() - box.width() * 0.16, box.top() + box.height() * 0.11);
    const qreal r = box.width() * 0.07;
    painter.setBrush(colour.lighter(130));
    for (int i = 0; i < 5; ++i) {
      painter.save();
      painter.translate(centre);
      painter.rotate(72.0 * i);
      painter.drawEllipse(QPointF(0, -r), r * 0.75, r * 0.75);
      painter.restore();
    }
    painter.setBrush(palette::kGold);
    painter.drawEllipse(centre, r * 0.6, r * 0.6);
  }
  painter.restore();
}

}  // namespace artgen
