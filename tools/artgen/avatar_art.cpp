/*
 * Paints one player portrait per index from a fixed table of looks. PaintAvatar takes the Look for
 * the index, treats the upper half of the indices as women, fills a rounded backdrop, then clips
 * to that frame and paints back to front: hair behind the head, shoulders and collar, face, hair
 * in front, accessories. It finally strokes the frame border after the clip is lifted. Every hair
 * shape is cut from or placed around the shared head ellipse, so changing the head constants moves
 * the hair with it. Each painting helper sets its own pen and brush before drawing.
 */
#include "avatar_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <array>

#include "paint_kit.h"

namespace artgen {
namespace {

// The style picks shapes in BackHair and FrontHair, and kCap, kSidePony and kTwinTails also
// trigger extra drawing in PaintAccessories; values are only used through switches and
// comparisons, so their order carries no meaning.
enum class Hair {
  kCrop,
  kSidePart,
  kSpiky,
  kBuzz,
  kCap,
  kShaggy,
  kReceding,
  kCurly,
  kSlicked,
  kBowl,
  kLongStraight,
  kBob,
  kPonytail,
  kBuns,
  kTwinTails,
  kPixie,
  kWavy,
  kSidePony,
  kBangs,
  kUpdo,
};

// Picks the neckline branch in PaintShoulders; kRound shares the default branch.
enum class Collar { kOpen, kShirt, kSuit, kHigh, kRound };

// One portrait's colours and traits: hair colours both hair paths, the eyebrows and the beard;
// skin colours ears, face, neck and open necklines; shirt colours the shoulders and the collar
// trims.
struct Look {
  QColor backdrop;
  QColor skin;
  QColor hair;
  QColor shirt;
  Hair hair_style;
  Collar collar;
  bool glasses;
  bool beard;
  bool earrings;
  bool grin;
};

// Skin and hair tones reused by several entries of the look table.
constexpr QColor kFair{0xf8, 0xd8, 0xb8};
constexpr QColor kLight{0xf0, 0xc8, 0xa0};
constexpr QColor kTan{0xd8, 0xa4, 0x74};
constexpr QColor kBrown{0xb4, 0x7c, 0x50};
constexpr QColor kBlack{0x24, 0x1c, 0x18};
constexpr QColor kDarkBrown{0x4a, 0x2c, 0x18};
constexpr QColor kChestnut{0x7a, 0x40, 0x1c};
constexpr QColor kAuburn{0x9a, 0x3a, 0x1a};
constexpr QColor kSand{0xb8, 0x8a, 0x4a};
constexpr QColor kGrey{0xb8, 0xb4, 0xb0};

// Built once on first call as a function-local static; fields per entry run backdrop, skin, hair,
// shirt, hair style, collar, then the glasses, beard, earrings and grin flags. The first ten
// entries are drawn as men and the last ten as women by PaintAvatar's index test.
const std::array<Look, kAvatarCount>& Looks() {
  static const std::array<Look, kAvatarCount> kLooks = {{
      {{0x7c, 0xb8, 0xe8},
       kLight,
       kBlack,
       {0x2a, 0x5c, 0xb0},
       Hair::kCrop,
       Collar::kOpen,
       false,
       false,
       false,
       false},
      {{0x9c, 0xd4, 0x8c},
       kTan,
       kDarkBrown,
       {0x2a, 0x7a, 0x3a},
       Hair::kSidePart,
       Collar::kShirt,
       true,
       false,
       false,
       false},
      {{0xf0, 0xb4, 0x6c},
       kFair,
       kBlack,
       {0xc0, 0x28, 0x20},
       Hair::kSpiky,
       Collar::kRound,
       false,
       false,
       false,
       true},
      {{0xa8, 0xa0, 0x94},
       kBrown,
       kBlack,
       {0x60, 0x64, 0x6c},
       Hair::kBuzz,
       Collar::kRound,
       false,
       true,
       false,
       false},
      {{0x8c, 0xd0, 0xd8},
       kLight,
       kChestnut,
       {0xe8, 0xb8, 0x20},
       Hair::kCap,
       Collar::kRound,
       false,
       false,
       false,
       true},
      {{0xc4, 0xa4, 0xe0},
       kFair,
       kAuburn,
       {0x6a, 0x3a, 0xa0},
       Hair::kShaggy,
       Collar::kOpen,
       false,
       false,
       false,
       false},
      {{0xd8, 0xc0, 0x90},
       kLight,
       kGrey,
       {0x7a, 0x4a, 0x24},
       Hair::kReceding,
       Collar::kSuit,
       true,
       true,
       false,
       false},
      {{0xf0, 0xd0, 0x70},
       kBrown,
       kBlack,
       {0xe0, 0x70, 0x20},
       Hair::kCurly,
       Collar::kRound,
       false,
       false,
       false,
       true},
      {{0x70, 0x84, 0xa8},
       kLight,
       kBlack,
       {0x24, 0x26, 0x30},
       Hair::kSlicked,
       Collar::kSuit,
       false,
       false,
       false,
       false},
      {{0x94, 0xe0, 0xc4},
       kFair,
       kChestnut,
       {0x1a, 0x90, 0x90},
       Hair::kBowl,
       Collar::kShirt,
       false,
       false,
       false,
       true},
      {{0xf4, 0xb8, 0xc8},
       kFair,
       kBlack,
       {0xe0, 0x6a, 0x90},
       Hair::kLongStraight,
       Collar::kRound,
       false,
       false,
       false,
       false},
      {{0xf8, 0xe0, 0x90},
       kLight,
       kChestnut,
       {0xf0, 0xc0, 0x30},
       Hair::kBob,
       Collar::kShirt,
       false,
       false,
       true,
       true},
      {{0xb0, 0xe0, 0xa0},
       kFair,
       kAuburn,
       {0x30, 0x90, 0x50},
       Hair::kPonytail,
       Collar::kOpen,
       false,
       false,
       false,
       true},
      {{0xf0, 0xa0, 0x90},
       kLight,
       kBlack,
       {0xc0, 0x18, 0x28},
       Hair::kBuns,
       Collar::kHigh,
       false,
       false,
       true,
       false},
      {{0xa0, 0xc8, 0xf0},
       kFair,
       kDarkBrown,
       {0x30, 0x60, 0xc0},
       Hair::kTwinTails,
       Collar::kRound,
       false,
       false,
       false,
       true},
      {{0xd8, 0xb0, 0xf0},
       kTan,
       kSand,
       {0x7a, 0x3a, 0xb0},
       Hair::kPixie,
       Collar::kOpen,
       false,
       false,
       true,
       false},
      {{0x90, 0xd8, 0xd0},
       kLight,
       kDarkBrown,
       {0x18, 0x80, 0x80},
       Hair::kWavy,
       Collar::kRound,
       true,
       false,
       false,
       false},
      {{0xf8, 0xc8, 0x90},
       kBrown,
       kBlack,
       {0xe8, 0x78, 0x28},
       Hair::kSidePony,
       Collar::kOpen,
       false,
       false,
       false,
       true},
      {{0xe8, 0xc8, 0xe0},
       kFair,
       kBlack,
       {0xf4, 0xf0, 0xf0},
       Hair::kBangs,
       Collar::kHigh,
       false,
       false,
       true,
       false},
      {{0xc8, 0xbc, 0xe0},
       kLight,
       kGrey,
       {0x8a, 0x50, 0xa8},
       Hair::kUpdo,
       Collar::kHigh,
       true,
       false,
       true,
       true},
  }};
  // Callers index this with operator[], which does no bounds check, so the index must stay in
  // 0..kAvatarCount-1.
  return kLooks;
}

// Portrait geometry: the head is an ellipse in the upper middle of the picture.
constexpr QPointF kHeadCentre{42.5, 41};
// With the centre at (42.5, 41) the face spans x 25..60 and y 20.5..61.5; ears and earrings sit at
// centre.x minus and plus this radius, x 25 and 60.
constexpr qreal kHeadRx = 17.5;
constexpr qreal kHeadRy = 20.5;
// Eyes sit on this row; brows, glint and lash arc are placed relative to it.
constexpr qreal kEyeY = 42;

// Grows both radii by the same amount: grow 2.5 gives radii 20 x 23, so the top reaches y 41 - 23
// = 18. Grow 0 is the skin; hair and the cap use positive grows so they stand just proud of the
// face outline.
QPainterPath HeadEllipse(qreal grow) {
  QPainterPath path;
  path.addEllipse(kHeadCentre, kHeadRx + grow, kHeadRy + grow);
  return path;
}

// The hair on top of the head, cut straight at fringe_y.
QPainterPath HairCap(qreal fringe_y, qreal grow = 2.5) {
  // Keeps only the part of the grown head above fringe_y across the full width; HairCap(30) with
  // the default grow covers y 18..30.
  QPainterPath above;
  above.addRect(QRectF(0, 0, kAvatarWidth, fringe_y));
  return HeadEllipse(grow).intersected(above);
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

// A radius of 0 yields a plain rectangle, which the cap dome relies on.
QPainterPath RoundedBlock(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

// Hair that lies behind the head and shoulders.
QPainterPath BackHair(Hair style) {
  // Styles not listed return an empty path, which PaintHairPath skips, so short styles draw
  // nothing behind the head.
  switch (style) {
    case Hair::kShaggy:
      return RoundedBlock(QRectF(22, 22, 41, 44), 12);
    case Hair::kLongStraight:
    case Hair::kBangs:
      return RoundedBlock(QRectF(20, 20, 45, 62), 10);
    case Hair::kBob:
      return RoundedBlock(QRectF(19, 20, 47, 44), 14);
    case Hair::kPonytail:
      // The tail ellipse at x 64 reaches x 72, past the head's right edge at 60, so it shows
      // beside the face.
      return Ellipse({64, 50}, 8, 17).united(Ellipse({58, 30}, 8, 8));
    case Hair::kTwinTails:
      // Centred at x 19 and 66, just outside the face span 25..60, so each tail hangs beside a
      // cheek.
      return Ellipse({19, 60}, 6.5, 17).united(Ellipse({66, 60}, 6.5, 17));
    case Hair::kWavy: {
      QPainterPath path = RoundedBlock(QRectF(20, 20, 45, 56), 12);
      // Adds five lobes per side at y 34, 44, 54, 64, 74 on the block's edges, giving the
      // scalloped outline.
      for (int i = 0; i < 5; ++i) {
        path = path.united(Ellipse({20.5, 34.0 + i * 10}, 4, 6));
        path = path.united(Ellipse({64.5, 34.0 + i * 10}, 4, 6));
      }
      return path;
    }
    default:
      return {};
  }
}

// Hair in front: the cap over the forehead and anything that falls over the face or shoulders.
QPainterPath FrontHair(Hair style) {
  // These paths are painted over the face, so anything reaching below the fringe covers skin.
  switch (style) {
    case Hair::kCrop:
      return HairCap(30);
    case Hair::kSidePart: {
      QPainterPath sweep;
      // The cut line rises from (20, 38) to (66, 28), so after intersecting with the head the hair
      // hangs lower on the left side.
      sweep.moveTo(20, 38);
      sweep.lineTo(30, 32);
      sweep.lineTo(66, 28);
      sweep.lineTo(66, 0);
      sweep.lineTo(20, 0);
      sweep.closeSubpath();
      return HeadEllipse(2.5).intersected(sweep);
    }
    case Hair::kSpiky: {
      QPainterPath path = HairCap(31);
      // Six spikes at x 25, 32, ..., 60; odd ones peak 3 higher (y 9 against 12). For i 0 the left
      // base is at 25 - (-4) = 29, 4 lower than the others, so the outer spikes blend into the
      // sides.
      for (int i = 0; i < 6; ++i) {
        QPainterPath spike;
        const qreal x = 25 + i * 7;
        spike.moveTo(x - 5, 25 - (i == 0 || i == 5 ? -4 : 0));
        spike.lineTo(x + 1, 12 - (i % 2) * 3);
        spike.lineTo(x + 5, 25);
        spike.closeSubpath();
        path = path.united(spike);
      }
      return path;
    }
    case Hair::kBuzz:
      return HairCap(28, 1);
    case Hair::kShaggy: {
      QPainterPath path = HairCap(30, 3);
      for (int i = 0; i < 5; ++i) path = path.united(Ellipse({29.0 + i * 7, 31}, 4.5, 5));
      return path;
    }
    case Hair::kReceding:
      // Only two tufts near the ears and no cap, leaving the crown bare.
      return Ellipse({25.5, 36}, 4, 8).united(Ellipse({59.5, 36}, 4, 8));
    case Hair::kCurly: {
      QPainterPath path = HairCap(27, 2);
      for (int i = 0; i < 8; ++i) {
        // Curls run x 24..61 with y = 27 - 10 * (1 - (2t - 1)^2), a parabola: 27 at both ends and
        // highest near the middle, e.g. i 3 gives t 3/7, (2t - 1)^2 = 1/49, y about 17.2.
        const double t = i / 7.0;
        path = path.united(
            Ellipse({24.0 + t * 37, 27 - 10 * (1 - (2 * t - 1) * (2 * t - 1))}, 5.5, 5.5));
      }
      return path;
    }
    case Hair::kSlicked:
      // A flat ellipse centred at y 19 adds a swept-back crest on the cap.
      return HairCap(27, 2.5).united(Ellipse({42.5, 19}, 16, 5));
    case Hair::kBowl:
      return HairCap(35, 3);
    case Hair::kLongStraight:
      // Two 6-wide strands from y 28 to 62 hang along the face edges over the back hair block.
      return HairCap(31, 2.5)
          .united(RoundedBlock(QRectF(22, 28, 6, 34), 3))
          .united(RoundedBlock(QRectF(57, 28, 6, 34), 3));
    case Hair::kBob:
      return HairCap(33, 3);
    case Hair::kPonytail:
      return HairCap(30, 2.5);
    case Hair::kBuns:
      return HairCap(31, 2.5).united(Ellipse({27, 20}, 7, 7)).united(Ellipse({58, 20}, 7, 7));
    case Hair::kTwinTails:
      return HairCap(32, 2.5).united(Ellipse({22, 30}, 5, 7)).united(Ellipse({63, 30}, 5, 7));
    case Hair::kPixie: {
      // The zigzag cut line from (19, 46) to (66, 44) gives an uneven fringe that drops below the
      // eyes at both sides.
      QPainterPath sweep;
      sweep.moveTo(19, 46);
      sweep.lineTo(27, 33);
      sweep.lineTo(48, 37);
      sweep.lineTo(62, 31);
      sweep.lineTo(66, 44);
      sweep.lineTo(66, 0);
      sweep.lineTo(19, 0);
      sweep.closeSubpath();
      return HeadEllipse(3).intersected(sweep);
    }
    case Hair::kWavy:
      return HairCap(30, 3);
    case Hair::kSidePony:
      return HairCap(31, 2.5).united(Ellipse({22, 58}, 7, 16));
    case Hair::kBangs:
      return HairCap(35, 3)
          .united(RoundedBlock(QRectF(22, 30, 6, 40), 3))
          .united(RoundedBlock(QRectF(57, 30, 6, 40), 3));
    case Hair::kUpdo:
      return HairCap(30, 2.5).united(Ellipse({42.5, 15}, 9, 7));
    case Hair::kCap:
    default:
      // The cap style also lands here with unknown values; PaintAccessories later paints a dome
      // from HairCap-like geometry with grow 3 over it, so only hair at the sides peeks out.
      return HairCap(31, 2);
  }
}

void PaintHairPath(QPainter& painter, const QPainterPath& path, const QColor& colour) {
  // Empty paths from BackHair's default return here before any pen or brush change.
  if (path.isEmpty()) return;
  // A fixed vertical gradient in image coordinates from y 8 to 80, so every hair shape is lighter
  // at the top and darker lower down regardless of its own extent.
  QLinearGradient fill(0, 8, 0, 80);
  fill.setColorAt(0, colour.lighter(130));
  fill.setColorAt(1, colour.darker(115));
  painter.setPen(QPen(colour.darker(160), 0.8));
  painter.setBrush(fill);
  painter.drawPath(path);
}

void PaintShoulders(QPainter& painter, const Look& look) {
  QPainterPath body;
  // Centred at y 100, below the 90-high canvas, so only the arc from y 70 down shows; the frame
  // clip trims the rest.
  body.addEllipse(QPointF(42.5, 100), 38, 30);
  QLinearGradient cloth(0, 70, 0, 90);
  cloth.setColorAt(0, look.shirt.lighter(115));
  cloth.setColorAt(1, look.shirt.darker(115));
  painter.setPen(QPen(look.shirt.darker(150), 0.8));
  painter.setBrush(cloth);
  painter.drawPath(body);
  // Neck.
  painter.setPen(Qt::NoPen);
  painter.setBrush(look.skin.darker(108));
  // Drawn after the body so the neck covers the top of the shirt; the collar comes after the neck.
  painter.drawRoundedRect(QRectF(36, 55, 13, 17), 4, 4);

  painter.setPen(QPen(look.shirt.darker(150), 0.8));
  switch (look.collar) {
    case Collar::kOpen: {
      QPainterPath v;
      v.moveTo(35, 70);
      v.lineTo(42.5, 80);
      v.lineTo(50, 70);
      v.closeSubpath();
      painter.setBrush(look.skin.darker(108));
      painter.drawPath(v);
      break;
    }
    case Collar::kShirt:
    // Both lapels mirror about x 42.5. The suit first paints a V shirt front in the light lapel
    // colour and a red tie, then switches the brush to a lighter shirt tone for the lapels; the
    // plain shirt uses the lapel colour directly.
    case Collar::kSuit: {
      const QColor lapel =
          look.collar == Collar::kSuit ? QColor(0xf4, 0xf4, 0xf0) : look.shirt.lighter(135);
      QPainterPath left, right;
      left.moveTo(34, 69);
      left.lineTo(42.5, 80);
      left.lineTo(38, 83);
      left.lineTo(31, 72);
      left.closeSubpath();
      right.moveTo(51, 69);
      right.lineTo(42.5, 80);
      right.lineTo(47, 83);
      right.lineTo(54, 72);
      right.closeSubpath();
      if (look.collar == Collar::kSuit) {
        QPainterPath shirt;
        shirt.moveTo(35, 70);
        shirt.lineTo(42.5, 90);
        shirt.lineTo(50, 70);
        shirt.closeSubpath();
        painter.setBrush(lapel);
        painter.drawPath(shirt);
        QPainterPath tie;
        tie.moveTo(41, 72);
        tie.lineTo(44, 72);
        tie.lineTo(45.5, 88);
        tie.lineTo(42.5, 90);
        tie.lineTo(39.5, 88);
        tie.closeSubpath();
        painter.setBrush(palette::kRed);
        painter.drawPath(tie);
        painter.setBrush(look.shirt.lighter(140));
      } else {
        painter.setBrush(lapel);
      }
      painter.drawPath(left);
      painter.drawPath(right);
      break;
    }
    case Collar::kHigh:
      painter.setBrush(look.shirt.darker(120));
      painter.drawRoundedRect(QRectF(34, 66, 17, 7), 3, 3);
      painter.setPen(QPen(palette::kGold, 1));
      painter.drawLine(QPointF(42.5, 73), QPointF(46, 80));
      break;
    case Collar::kRound:
    default:
      painter.setBrush(look.skin.darker(108));
      // Angles are in sixteenths of a degree: start 180 and span 180 fill the lower half of the 17
      // x 12 box, an opening that meets the neck.
      painter.drawChord(QRectF(34, 63, 17, 12), 180 * 16, 180 * 16);
      break;
  }
}

void PaintFace(QPainter& painter, const Look& look, bool female) {
  // Ears, then the face over them.
  painter.setPen(QPen(look.skin.darker(135), 0.8));
  painter.setBrush(look.skin.darker(104));
  painter.drawEllipse(QPointF(kHeadCentre.x() - kHeadRx, 43), 3.5, 5);
  painter.drawEllipse(QPointF(kHeadCentre.x() + kHeadRx, 43), 3.5, 5);
  // The highlight centre sits at (37.5, 35), up and left of the head centre, with radius 20.5 *
  // 1.4 = 28.7.
  QRadialGradient skin(kHeadCentre - QPointF(5, 6), kHeadRy * 1.4);
  skin.setColorAt(0, look.skin.lighter(108));
  skin.setColorAt(1, look.skin.darker(112));
  painter.setBrush(skin);
  painter.drawPath(HeadEllipse(0));

  if (female) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0x70, 0x80, 70));
    painter.drawEllipse(QPointF(31, 50), 4, 2.6);
    painter.drawEllipse(QPointF(54, 50), 4, 2.6);
  }
  // Eyes with a glint; women's with a lash line.
  for (qreal x : {35.0, 50.0}) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(x, kEyeY), 3.6, 2.8);
    painter.setBrush(QColor(0x2a, 0x1a, 0x10));
    painter.drawEllipse(QPointF(x + 0.3, kEyeY + 0.2), 2.1, 2.3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(x - 0.5, kEyeY - 0.8), 0.7, 0.7);
    if (female) {
      painter.setPen(QPen(QColor(0x20, 0x10, 0x08), 1.1, Qt::SolidLine, Qt::RoundCap));
      // The arc spans 20 to 160 degrees, so the lash line follows the upper edge of the eye.
      painter.drawArc(QRectF(x - 4, kEyeY - 3.2, 8, 5), 20 * 16, 140 * 16);
    }
    painter.setPen(QPen(look.hair.darker(120), female ? 1.0 : 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x - 3.5, kEyeY - 5.5), QPointF(x + 3.5, kEyeY - 6.2));
  }
  painter.setPen(QPen(look.skin.darker(140), 1, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // The nose is an open arc with no brush.
  painter.drawArc(QRectF(40.5, 44.5, 4, 5), 200 * 16, 140 * 16);

  // The outer curve runs from the jaw down to y 63 and the inner one back up to y 56, leaving a
  // band around the chin; it is drawn before the mouth so the mouth stays on top.
  if (look.beard) {
    QPainterPath beard;
    beard.moveTo(27, 47);
    beard.quadTo(30, 64, 42.5, 63);
    beard.quadTo(55, 64, 58, 47);
    beard.quadTo(50, 57, 42.5, 56);
    beard.quadTo(35, 57, 27, 47);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.hair.darker(110));
    painter.drawPath(beard);
  }
  // Mouth: an open grin or a quiet smile.
  if (look.grin) {
    // A closed curve forms the open mouth and a white strip across its top shows teeth.
    QPainterPath mouth;
    mouth.moveTo(37, 53);
    mouth.quadTo(42.5, 60, 48, 53);
    mouth.closeSubpath();
    painter.setPen(QPen(QColor(0x80, 0x20, 0x20), 0.8));
    painter.setBrush(QColor(0xb8, 0x30, 0x30));
    painter.drawPath(mouth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(38.5, 53, 8, 1.5));
  } else {
    painter.setPen(QPen(female ? QColor(0xd0, 0x40, 0x50) : QColor(0x90, 0x40, 0x30), 1.4,
                        Qt::SolidLine, Qt::RoundCap));
    // Without a grin, a 120-degree arc from 210 degrees draws the smile, tinted redder for women.
    painter.drawArc(QRectF(38, 49, 9, 6), 210 * 16, 120 * 16);
  }
}

// Runs after the front hair so glasses, earrings, cap and hair pins lie on top of it.
void PaintAccessories(QPainter& painter, const Look& look) {
  if (look.glasses) {
    painter.setPen(QPen(QColor(0x30, 0x30, 0x38), 1.3));
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawRoundedRect(QRectF(29, 38, 12, 9), 3, 3);
    painter.drawRoundedRect(QRectF(44, 38, 12, 9), 3, 3);
    painter.drawLine(QPointF(41, 41.5), QPointF(44, 41.5));
  }
  if (look.earrings) {
    painter.setPen(QPen(palette::kGoldDark, 0.6));
    painter.setBrush(palette::kGold);
    painter.drawEllipse(QPointF(kHeadCentre.x() - kHeadRx, 50), 1.8, 1.8);
    painter.drawEllipse(QPointF(kHeadCentre.x() + kHeadRx, 50), 1.8, 1.8);
  }
  if (look.hair_style == Hair::kCap) {
    // Grow 3 and a cut at y 31 make the dome cover the HairCap(31, 2) drawn for this style; the
    // brim band at y 27..32 hides the cut edge.
    QPainterPath dome = HeadEllipse(3).intersected(RoundedBlock(QRectF(0, 0, 85, 31), 0));
    painter.setPen(QPen(QColor(0x70, 0x08, 0x08), 0.8));
    painter.setBrush(QColor(0xd0, 0x20, 0x20));
    painter.drawPath(dome);
    painter.setBrush(QColor(0xa8, 0x14, 0x14));
    painter.drawRoundedRect(QRectF(20, 27, 45, 5), 2.5, 2.5);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(42.5, 21), 3, 3);
  }
  if (look.hair_style == Hair::kSidePony || look.hair_style == Hair::kTwinTails) {
    // A flower pin or ribbons in the hair.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0x60, 0x90));
    const QPointF pin = look.hair_style == Hair::kSidePony ? QPointF(58, 24) : QPointF(22, 40);
    // Five petals 72 degrees apart; save and restore around each translate and rotate keep the
    // turns from piling up.
    for (int i = 0; i < 5; ++i) {
      painter.save();
      painter.translate(pin);
      painter.rotate(72.0 * i);
      painter.drawEllipse(QPointF(0, -2.6), 2, 2);
      painter.restore();
    }
    painter.setBrush(palette::kGold);
    painter.drawEllipse(pin, 1.4, 1.4);
    // Twin tails get a second flower centre at (63, 40), mirroring the pin at (22, 40).
    if (look.hair_style == Hair::kTwinTails) {
      painter.setBrush(QColor(0xff, 0x60, 0x90));
      painter.drawEllipse(QPointF(63, 40), 2.6, 2.6);
    }
  }
}

}  // namespace

// index must be in 0..kAvatarCount-1; with 20 looks, index 10 and up are drawn as women.
QImage PaintAvatar(int index) {
  const Look& look = Looks()[index];
  const bool female = index >= kAvatarCount / 2;
  QImage image = NewCanvas(kAvatarWidth, kAvatarHeight);
  QPainter painter(&image);
  SetSmooth(painter);
  // Inset half a pixel so a one-pixel edge lands on pixel centres.
  const QRectF frame(0.5, 0.5, kAvatarWidth - 1, kAvatarHeight - 1);
  QRadialGradient backdrop(QPointF(42.5, 30), 70);
  backdrop.setColorAt(0, look.backdrop.lighter(125));
  backdrop.setColorAt(1, look.backdrop.darker(120));
  painter.setPen(Qt::NoPen);
  painter.setBrush(backdrop);
  painter.drawRoundedRect(frame, 6, 6);
  painter.save();
  // The clip keeps back hair, the oversized shoulders and hair lobes inside the rounded corners;
  // save and restore bracket it so the border drawn afterwards is not clipped.
  painter.setClipPath(RoundedBlock(frame, 6));
  PaintHairPath(painter, BackHair(look.hair_style), look.hair);
  PaintShoulders(painter, look);
  PaintFace(painter, look, female);
  PaintHairPath(painter, FrontHair(look.hair_style), look.hair);
  PaintAccessories(painter, look);
  painter.restore();
  painter.setPen(QPen(palette::kGoldDark, 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(frame.adjusted(0.2, 0.2, -0.2, -0.2), 6, 6);
  return image;
}

}  // namespace artgen
