/*
 * Paints the word pictures: claim words, the logo, the rank notices and the numbered spare
 * tablets. WordStyle makes the shared red, gold-outlined text style for a given vertical span, and
 * PaintPlaque draws the framed rounded board behind the logo and the notices. Text goes through
 * DrawText, and the logo also draws a standing tile face built from PaintStandingFront and
 * PaintSuitGlyph.
 */
#include "word_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>

#include "paint_kit.h"
#include "tile_bodies.h"
#include "tile_glyphs.h"

namespace artgen {
namespace {

// The gradient runs between the given top and bottom, so it spans only the box the word is drawn
// in.
TextStyle WordStyle(qreal top, qreal bottom) {
  TextStyle style;
  QLinearGradient red(0, top, 0, bottom);
  red.setColorAt(0, QColor(0xff, 0x3c, 0x24));
  red.setColorAt(1, QColor(0xa0, 0x0a, 0x04));
  style.fill = red;
  style.outline = palette::kGoldPale;
  style.outline_width = 1.4;
  style.embolden = 1.2;
  style.shadow = QColor(0x30, 0x10, 0x00, 150);
  style.shadow_offset = {1.5, 1.5};
  return style;
}

void PaintPlaque(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom) {
  QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  painter.setPen(QPen(palette::kGold, 1.5));
  painter.setBrush(fill);
  painter.drawRoundedRect(rect, 8, 8);
  painter.setPen(QPen(QColor(255, 240, 190, 120), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), 6, 6);
}

}  // namespace

QImage PaintClaimWord(const QString& prefix, const QString& main_word) {
  QImage image = NewCanvas(49, 49);
  QPainter painter(&image);
  SetSmooth(painter);
  // With no prefix the main word takes a 40 x 40 box. With a prefix, the prefix takes the top 19
  // rows in a thinner style, and the main word shrinks to a 29 x 29 box from row 19 down.
  if (prefix.isEmpty()) {
    DrawText(painter, main_word, QRectF(4, 4, 40, 40), WordStyle(4, 44));
    return image;
  }
  TextStyle small = WordStyle(0, 19);
  small.embolden = 0.7;
  small.outline_width = 1.0;
  DrawText(painter, prefix, QRectF(1, 0, 47, 19), small);
  DrawText(painter, main_word, QRectF(10, 19, 29, 29), WordStyle(19, 48));
  return image;
}

QImage PaintLogo() {
  QImage image = NewCanvas(180, 60);
  QPainter painter(&image);
  SetSmooth(painter);
  PaintPlaque(painter, QRectF(1, 1, 178, 58), QColor(0x1c, 0x84, 0x48), QColor(0x0a, 0x44, 0x24));
  const QImage tile = PaintStandingFront(
      QSize(28, 44), [](QPainter& p, const QRectF& box) { PaintSuitGlyph(p, box, kHonours, 5); });
  painter.drawImage(QPointF(10, 8), tile);
  QPainterPath latin;
  latin.addText(0, 0, LatinFont(22, true), QStringLiteral("Varlemo"));
  const QRectF ink = latin.boundingRect();
  // This move puts the bottom left of the text's ink at (48, 28), two pixels above the y of 30, to
  // the right of the tile.
  latin.translate(QPointF(48, 30) - ink.bottomLeft() + QPointF(0, -2));
  painter.setPen(QPen(QColor(0x30, 0x18, 0x00, 200), 2));
  painter.drawPath(latin);
  // The stroke is drawn before the fill, so the fill covers its inner half and only a dark edge is
  // left outside the letters.
  painter.fillPath(latin, palette::kGoldPale);
  TextStyle title;
  title.fill = palette::kGoldPale;
  title.outline = QColor(0x30, 0x18, 0x00, 200);
  title.outline_width = 1;
  title.embolden = 0.6;
  DrawText(painter, QStringLiteral("游戏大厅"), QRectF(48, 33, 120, 20), title);
  return image;
}

QImage PaintRankNotice(bool promoted) {
  QImage image = NewCanvas(160, 48);
  QPainter painter(&image);
  SetSmooth(painter);
  if (promoted) {
    PaintPlaque(painter, QRectF(1, 1, 158, 46), QColor(0xe4, 0x4a, 0x2c), QColor(0x8a, 0x12, 0x08));
  } else {
    PaintPlaque(painter, QRectF(1, 1, 158, 46), QColor(0x5a, 0x78, 0x9c), QColor(0x24, 0x36, 0x50));
  }
  // An arrow up or down beside the words.
  QPainterPath arrow;
  const qreal cx = 24;
  // The arrow is mirrored through y = 24. Promoted gives dir -1: the tip is at 10, the head's base
  // at 23, and the shaft ends at 37. Demoted flips these to 38, 25 and 11.
  const qreal dir = promoted ? -1 : 1;
  arrow.moveTo(cx, 24 + dir * 14);
  arrow.lineTo(cx + 12, 24 + dir * 1);
  arrow.lineTo(cx + 5, 24 + dir * 1);
  arrow.lineTo(cx + 5, 24 - dir * 13);
  arrow.lineTo(cx - 5, 24 - dir * 13);
  arrow.lineTo(cx - 5, 24 + dir * 1);
  arrow.lineTo(cx - 12, 24 + dir * 1);
  arrow.closeSubpath();
  painter.setPen(QPen(QColor(0x40, 0x20, 0x00, 160), 1));
  painter.setBrush(palette::kGoldPale);
  painter.drawPath(arrow);
  TextStyle style;
  style.fill = palette::kGoldPale;
  style.outline = QColor(0x20, 0x10, 0x00, 200);
  style.outline_width = 1;
  style.embolden = 0.8;
  DrawText(painter, promoted ? QStringLiteral("用户升级") : QStringLiteral("用户降级"),
           QRectF(44, 9, 108, 30), style);
  return image;
}

QImage PaintSparePicture(int id) {
  QImage image = NewCanvas(32, 32);
  QPainter painter(&image);
  SetSmooth(painter);
  painter.setPen(QPen(palette::kGoldDark, 1));
  painter.setBrush(QColor(0x50, 0x5a, 0x54));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 4, 4);
  painter.setPen(QColor(0xe8, 0xe0, 0xc8));
  painter.setFont(LatinFont(10, true));
  // The id is drawn with the plain pen colour and font, centred on the whole 32 x 32 tablet.
  painter.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QString::number(id));
  return image;
}

}  // namespace artgen
