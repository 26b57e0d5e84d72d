/*
 * Paints the small fixed-size panels that sit on the table. Each public function makes its own
 * canvas with NewCanvas at the size listed in the header, turns on smoothing and draws in that
 * canvas's pixel coordinates, so every position here is an absolute pixel. Most panels start from
 * PaintPlaque's wooden ground with a gold rim, then add a title band, a dial, words or a dark well
 * drawn by DrawWell. The ready mark and the banner paint their own ground instead. Chinese words
 * go through DrawText with GoldWords, whose embolden argument is the only part that differs
 * between panels.
 */
#include "panel_art.h"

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

// A wooden plaque with a gold rim: the common ground of the table's small panels.
void PaintPlaque(QPainter& painter, const QRectF& rect, qreal radius, int seed) {
  QPainterPath shape;
  shape.addRoundedRect(rect, radius, radius);
  // The wood is filled through the rounded path, so the grain stays inside the corners; every
  // caller passes its own canvas width as the seed.
  FillWood(painter, shape, QColor(0x86, 0x4e, 0x22), QColor(0x3c, 0x1e, 0x08), seed);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::kGold, 1.2));
  // The 1.2 px rim is centred on a rect inset by half its width (0.6), so its outer edge meets the
  // canvas border instead of being cut off there.
  painter.drawRoundedRect(rect.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
  painter.setPen(QPen(QColor(255, 230, 170, 70), 1));
  // A faint highlight 2.5 px further in, its radius reduced by 2 to follow the outer curve: 7
  // becomes 5 on the countdown plate.
  painter.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), radius - 2, radius - 2);
}

// Pale gold letters with a 1 px dark brown outline; embolden is the caller's weight, from 0.3 on
// the tiny phrase pills to 0.8 on the wild panel's title.
TextStyle GoldWords(qreal embolden) {
  TextStyle style;
  style.fill = palette::kGoldPale;
  style.outline = QColor(0x30, 0x14, 0x00, 220);
  style.outline_width = 1;
  style.embolden = embolden;
  return style;
}

}  // namespace

QImage PaintWildPanel() {
  QImage image = NewCanvas(76, 105);
  QPainter painter(&image);
  SetSmooth(painter);
  PaintPlaque(painter, QRectF(0, 0, 76, 105), 7, 76);
  // A red lacquer title band reading 财神, the name of the wild tile.
  QLinearGradient band(0, 5, 0, 29);
  // The gradient runs from y 5 to 29, the top and bottom of the band drawn below, so the whole red
  // range falls inside the band.
  band.setColorAt(0, QColor(0xe0, 0x40, 0x28));
  band.setColorAt(1, QColor(0x8a, 0x10, 0x08));
  painter.setPen(QPen(palette::kGold, 1));
  painter.setBrush(band);
  painter.drawRoundedRect(QRectF(6, 5, 64, 24), 5, 5);
  // The words sit 6 px in from the band's sides and 3 px down from its top.
  DrawText(painter, QStringLiteral("财神"), QRectF(12, 8, 52, 18), GoldWords(0.8));
  // The well spans x 14..62 and y 33..102, under the band, leaving 3 px to the bottom edge.
  DrawWell(painter, QRectF(14, 33, 48, 69), 5, QColor(0x0e, 0x4a, 0x28));
  return image;
}

QImage PaintCountdownPlate() {
  QImage image = NewCanvas(81, 38);
  QPainter painter(&image);
  SetSmooth(painter);
  PaintPlaque(painter, QRectF(0, 0, 81, 38), 7, 81);
  // A clock face on the left, the seconds window on the right.
  const QPointF c(24, 19);
  // The gradient centre sits 3 px up and left of the dial centre and reaches 14 px, past the 12 px
  // face, so the dial is lit from the upper left.
  QRadialGradient dial(c - QPointF(3, 3), 14);
  dial.setColorAt(0, palette::kIvory);
  dial.setColorAt(1, palette::kIvoryShade);
  painter.setPen(QPen(palette::kGold, 2));
  painter.setBrush(dial);
  painter.drawEllipse(c, 12, 12);
  painter.setPen(QPen(QColor(0x40, 0x20, 0x08), 1));
  // Twelve ticks, one every 30 degrees, each drawn in a frame moved to the centre and rotated;
  // save and restore reset the frame each time. Ticks start 10 px out and end at 7.5 for i = 0, 3,
  // 6, 9 (2.5 px quarter marks) or at 8.8 for the rest (1.2 px).
  for (int i = 0; i < 12; ++i) {
    painter.save();
    painter.translate(c);
    painter.rotate(30.0 * i);
    painter.drawLine(QPointF(0, -10), QPointF(0, i % 3 == 0 ? -7.5 : -8.8));
    painter.restore();
  }
  painter.setPen(QPen(QColor(0x30, 0x10, 0x00), 1.6, Qt::SolidLine, Qt::RoundCap));
  // A dark hand 7.5 px straight up, then a thinner red hand towards the lower right.
  painter.drawLine(c, c + QPointF(0, -7.5));
  painter.setPen(QPen(palette::kRed, 1.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(c, c + QPointF(5.5, 3));
  // The dark seconds window, x 46..76 and y 4..34.
  DrawWell(painter, QRectF(46, 4, 30, 30), 4, QColor(0x06, 0x14, 0x0a));
  return image;
}

QImage PaintReadyMark() {
  QImage image = NewCanvas(45, 61);
  QPainter painter(&image);
  SetSmooth(painter);
  // The tablet is inset 1 px so its 1.5 px gold outline is not cut at the canvas edge; the inner
  // line below sits 3 px further in with radius 8 reduced to 6.
  const QRectF tablet(1, 1, 43, 59);
  QLinearGradient fill(tablet.topLeft(), tablet.bottomLeft());
  fill.setColorAt(0, QColor(0xe4, 0x48, 0x2c));
  fill.setColorAt(1, QColor(0x86, 0x10, 0x08));
  painter.setPen(QPen(palette::kGold, 1.5));
  painter.setBrush(fill);
  painter.drawRoundedRect(tablet, 8, 8);
  painter.setPen(QPen(QColor(255, 230, 170, 90), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(tablet.adjusted(3, 3, -3, -3), 6, 6);
  // A check mark over the word 准备 (ready).
  QPainterPath check;
  check.moveTo(10, 21);
  check.lineTo(19, 30);
  check.lineTo(35, 9);
  // The check is stroked twice on the same path: a wide translucent dark stroke, then a 4.2 px
  // pale gold one over it, leaving about 1.15 px of dark on each side as an outline. Drawn the
  // other way round, the gold would be hidden.
  painter.setPen(
      QPen(QColor(0x40, 0x10, 0x00, 160), 6.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(check);
  painter.setPen(QPen(palette::kGoldPale, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(check);
  DrawText(painter, QStringLiteral("准备"), QRectF(5, 38, 35, 17), GoldWords(0.7));
  return image;
}

QImage PaintDealerPlate() {
  QImage image = NewCanvas(71, 25);
  QPainter painter(&image);
  SetSmooth(painter);
  // A smaller radius (6) for the low 25 px plate.
  PaintPlaque(painter, QRectF(0, 0, 71, 25), 6, 71);
  DrawText(painter, QStringLiteral("庄家"), QRectF(5, 4, 32, 17), GoldWords(0.6));
  // The well at x 40..68 covers most of the height, y 2.5..22.5 of 25.
  DrawWell(painter, QRectF(40, 2.5, 28, 20), 4, QColor(0x2a, 0x12, 0x04));
  return image;
}

QImage PaintRoomStrip() {
  QImage image = NewCanvas(394, 39);
  QPainter painter(&image);
  SetSmooth(painter);
  PaintPlaque(painter, QRectF(0, 0, 394, 39), 8, 394);
  // The two phrase links: small pills reading 文字短语 and 语音短语.
  const QRectF links[] = {QRectF(6, 4.5, 61, 14), QRectF(6, 20.5, 61, 14)};
  const QString words[] = {QStringLiteral("文字短语"), QStringLiteral("语音短语")};
  for (int i = 0; i < 2; ++i) {
    // Each pill gets its own gradient from its top to its bottom, so both are shaded alike.
    QLinearGradient pill(links[i].topLeft(), links[i].bottomLeft());
    pill.setColorAt(0, QColor(0x2a, 0x8a, 0x50));
    pill.setColorAt(1, QColor(0x0c, 0x4a, 0x26));
    painter.setPen(QPen(palette::kGoldDark, 0.8));
    painter.setBrush(pill);
    painter.drawRoundedRect(links[i], 6, 6);
    // The words are inset 5 px at the sides and 1.5 px above and below inside the pill.
    DrawText(painter, words[i], links[i].adjusted(5, 1.5, -5, -1.5), GoldWords(0.3));
  }
  // The room name stands in a dark window; a small house marks it.
  DrawWell(painter, QRectF(122, 9, 176, 23), 5, QColor(0x06, 0x20, 0x10));
  QPainterPath house;
  // House outline: eaves at (80, 19), ridge at (91, 9), eaves at (102, 19), then walls inset to x
  // 83..99 down to y 30.
  house.moveTo(80, 19);
  house.lineTo(91, 9);
  house.lineTo(102, 19);
  house.lineTo(99, 19);
  house.lineTo(99, 30);
  house.lineTo(83, 30);
  house.lineTo(83, 19);
  house.closeSubpath();
  painter.setPen(QPen(QColor(0x30, 0x14, 0x00), 1));
  painter.setBrush(palette::kGold);
  painter.drawPath(house);
  // A 5 px door centred under the ridge at x 91, in the plaque's dark wood colour.
  painter.setBrush(QColor(0x3c, 0x1e, 0x08));
  painter.drawRect(QRectF(88.5, 23, 5, 7));
  return image;
}

QImage PaintBannerPlace() {
  QImage image = NewCanvas(82, 80);
  QPainter painter(&image);
  SetSmooth(painter);
  QRadialGradient felt(QPointF(34, 30), 70);
  felt.setColorAt(0, palette::kFeltLight);
  felt.setColorAt(1, palette::kFeltDark);
  painter.setPen(QPen(palette::kGold, 2));
  painter.setBrush(felt);
  painter.drawRoundedRect(QRectF(1, 1, 80, 78), 8, 8);
  painter.setPen(QPen(QColor(255, 236, 170, 110), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(4.5, 4.5, 73, 71), 6, 6);
  // Two tiles leaning together, the game's mark, over its name.
  const auto tile = [](int suit, int rank) {
    return PaintStandingFront(QSize(24, 36), [suit, rank](QPainter& p, const QRectF& box) {
      PaintSuitGlyph(p, box, suit, rank);
    });
  };
  painter.save();
  // Each tile is drawn in a frame moved to a pivot and turned, -10 degrees on the left and +10 on
  // the right; the image offsets put the pivot at (14, 20) on the left tile and (10, 20) on the
  // right one, near their inner edges.
  painter.translate(30, 32);
  painter.rotate(-10);
  painter.drawImage(QPointF(-14, -20), tile(kDots, 1));
  painter.restore();
  painter.save();
  painter.translate(52, 32);
  painter.rotate(10);
  // Rank 6 in kHonours is the letter 發 in green, drawn by PaintHonour.
  painter.drawImage(QPointF(-10, -20), tile(kHonours, 6));
  painter.restore();
  painter.setFont(LatinFont(11, true));
  painter.setPen(palette::kGoldPale);
  // The name is centred in the strip y 56..72 under the tiles, in a bold Latin font of size 11.
  painter.drawText(QRectF(0, 56, 82, 16), Qt::AlignCenter, QStringLiteral("Varlemo"));
  return image;
}

}  // namespace artgen
