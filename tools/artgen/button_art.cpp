/*
 * Paints the word buttons. ToneOf turns a DialogTone into a colour set. PaintPlate draws a rounded
 * plate in that set: a wood-grain or vertical-gradient fill, then gloss, border, bevel and the
 * outlined word, with radius, padding and outline all sized from the plate height. The command,
 * dialog, switch and side-bet painters only choose a size, a tone and a corner ratio, then hand
 * over to PaintPlate. The claim button is drawn separately as a 50 x 71 tablet with two rules and
 * a round medallion, its colours picked per look in a switch.
 */
#include "button_art.h"

#include <QLinearGradient>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>

#include "paint_kit.h"

namespace artgen {
namespace {

using palette::kGold;
using palette::kGoldPale;
using palette::kWoodDark;
using palette::kWoodLight;

// Colour set for one plate look; wood_grain switches the fill from a plain two-stop gradient to
// FillWood.
struct Tone {
  QColor top;
  QColor bottom;
  QColor border;
  QColor text;
  QColor text_outline;
  bool wood_grain;
};

// Values not listed fall to default and get the wood tone.
Tone ToneOf(DialogTone tone) {
  switch (tone) {
    case DialogTone::kGold:
      return {kGoldPale,
              QColor(0xd8, 0x9c, 0x30),
              QColor(0xff, 0xf6, 0xd0),
              QColor(0x6a, 0x10, 0x08),
              QColor(255, 255, 255, 120),
              false};
    case DialogTone::kLacquer:
      return {QColor(0xe2, 0x4c, 0x34),
              QColor(0x86, 0x10, 0x08),
              kGold,
              kGoldPale,
              QColor(0x40, 0x08, 0x00, 200),
              false};
    case DialogTone::kJade:
      return {QColor(0x4c, 0xb8, 0x78), QColor(0x0c, 0x5a, 0x30),      kGold,
              QColor(0xf4, 0xff, 0xe8), QColor(0x00, 0x30, 0x10, 200), false};
    case DialogTone::kWood:
    default:
      return {kWoodLight.lighter(115),       kWoodDark, kGold, kGoldPale,
              QColor(0x30, 0x14, 0x00, 220), true};
  }
}

// Seeds the wood grain from the word, so a word gets the same grain on every run and different
// words usually differ; the mask keeps only the low 16 bits.
int SeedOf(const QString& word) {
  int seed = 7;
  for (const QChar c : word) seed = seed * 31 + c.unicode();
  return seed & 0xffff;
}

// A rounded plate with a word: the shared shape of command, dialog and side-bet buttons.
QImage PaintPlate(const QString& word, QSize size, const Tone& tone, qreal radius_of_height) {
  QImage image = NewCanvas(size.width(), size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  const qreal w = size.width();
  const qreal h = size.height();
  const QRectF plate(0.5, 0.5, w - 1, h - 1);
  // The corner radius scales with height: a 31-pixel command button at a ratio of 0.3 gets 9.3.
  const qreal radius = h * radius_of_height;
  QPainterPath shape;
  shape.addRoundedRect(plate, radius, radius);
  if (tone.wood_grain) {
    FillWood(painter, shape, tone.top, tone.bottom, SeedOf(word));
  } else {
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, tone.top);
    fill.setColorAt(1, tone.bottom);
    painter.fillPath(shape, fill);
  }
  // A soft gloss on the upper half gives the plate a lacquered curve.
  QLinearGradient gloss(plate.topLeft(), QPointF(plate.left(), plate.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 90));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillPath(shape, gloss);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(tone.border, 1.2));
  // Inset by 0.1 so the 1.2-pixel border stays inside the plate, which is itself inset half a
  // pixel.
  painter.drawRoundedRect(plate.adjusted(0.1, 0.1, -0.1, -0.1), radius, radius);
  // max keeps the bevel radius from going negative when the plate radius is below 1.2.
  DrawBevel(painter, plate.adjusted(1.2, 1.2, -1.2, -1.2), std::max<qreal>(0, radius - 1.2),
            QColor(255, 255, 255, 70), QColor(0, 0, 0, 60));

  TextStyle style;
  style.fill = tone.text;
  style.outline = tone.text_outline;
  // Outlines get thinner below 28 pixels: the 31-high command and 29-high dialog buttons get 1.0,
  // while the 24-high small command buttons and 26-high switches get 0.8.
  style.outline_width = h >= 28 ? 1.0 : 0.8;
  style.embolden = h * 0.03;
  // Horizontal padding is the larger of 32% of the height and 10% of the width. For 55 x 31 that
  // is 9.92 against 5.5, which leaves about 34 pixels for the word.
  const qreal pad_x = std::max<qreal>(h * 0.32, w * 0.1);
  const qreal pad_y = h * 0.2;
  DrawText(painter, word, plate.adjusted(pad_x, pad_y, -pad_x, -pad_y), style);
  return image;
}

}  // namespace

QImage PaintCommandButton(const QString& word, QSize size, ButtonLook look) {
  // Only hover switches to gold; every other look, grey included, is painted as wood.
  const Tone tone = ToneOf(look == ButtonLook::kHover ? DialogTone::kGold : DialogTone::kWood);
  return PaintPlate(word, size, tone, 0.3);
}

QImage PaintDialogButton(const QString& word, DialogTone tone) {
  return PaintPlate(word, QSize(70, 29), ToneOf(tone), 0.3);
}

QImage PaintSwitchButton(const QString& word, DialogTone tone) {
  return PaintPlate(word, QSize(64, 26), ToneOf(tone), 0.3);
}

QImage PaintSideBetButton(const QString& word, bool is_pass) {
  return PaintPlate(word, QSize(66, 38), ToneOf(is_pass ? DialogTone::kWood : DialogTone::kLacquer),
                    0.28);
}

QImage PaintClaimButton(const QString& word, ButtonLook look) {
  constexpr int kWidth = 50;
  constexpr int kHeight = 71;
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter painter(&image);
  SetSmooth(painter);
  const QRectF tablet(0.5, 0.5, kWidth - 1, kHeight - 1);
  const qreal radius = 9;

  QColor top, bottom, border, medal_inner, medal_outer, ring, text, text_outline;
  switch (look) {
    case ButtonLook::kGrey:
      top = QColor(0xa4, 0xa4, 0xa0);
      bottom = QColor(0x5c, 0x5c, 0x5a);
      border = QColor(0xc8, 0xc8, 0xc4);
      medal_inner = QColor(0x8a, 0x8a, 0x88);
      medal_outer = QColor(0x60, 0x60, 0x5e);
      ring = QColor(0xb4, 0xb4, 0xb0);
      text = QColor(0xe2, 0xe2, 0xde);
      text_outline = QColor(0x40, 0x40, 0x40, 200);
      break;
    case ButtonLook::kHover:
      top = QColor(0xff, 0x9a, 0x4a);
      bottom = QColor(0xc8, 0x28, 0x10);
      border = QColor(0xff, 0xf6, 0xc8);
      medal_inner = QColor(0xf0, 0x50, 0x28);
      medal_outer = QColor(0xa0, 0x14, 0x08);
      ring = QColor(0xff, 0xf0, 0xa0);
      text = QColor(0xff, 0xff, 0xe8);
      text_outline = QColor(0x80, 0x10, 0x00, 230);
      break;
    case ButtonLook::kNormal:
    default:
      top = QColor(0xe0, 0x46, 0x2c);
      bottom = QColor(0x84, 0x10, 0x08);
      border = kGold;
      medal_inner = QColor(0xc8, 0x2c, 0x18);
      medal_outer = QColor(0x70, 0x0c, 0x04);
      ring = kGold;
      text = kGoldPale;
      text_outline = QColor(0x40, 0x08, 0x00, 230);
      break;
  }
  QLinearGradient fill(tablet.topLeft(), tablet.bottomLeft());
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  // Hover gets a 2-pixel border, the other looks 1.4.
  painter.setPen(QPen(border, look == ButtonLook::kHover ? 2.0 : 1.4));
  painter.setBrush(fill);
  painter.drawRoundedRect(tablet.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  // The bevel is inset 2 pixels and its radius is reduced by the same amount, so it runs parallel
  // to the border.
  DrawBevel(painter, tablet.adjusted(2, 2, -2, -2), radius - 2, QColor(255, 255, 255, 80),
            QColor(0, 0, 0, 70));

  // Two thin rules frame the medallion like the ends of a scroll.
  painter.setPen(QPen(ring, 1));
  // The rules lie at y 8.5 and 62.5 and run from x 9 to 41; the half-pixel y keeps each 1-pixel
  // line on a single row of pixels.
  for (qreal y : {8.5, 62.5}) painter.drawLine(QPointF(9, y), QPointF(kWidth - 9, y));

  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  // The highlight sits up and to the left of the centre (25, 35.5) and spreads over 24 pixels, a
  // little beyond the 20-pixel medal radius.
  QRadialGradient medal(centre - QPointF(4, 5), 24);
  medal.setColorAt(0, medal_inner.lighter(120));
  medal.setColorAt(1, medal_outer);
  painter.setPen(QPen(ring, 1.6));
  painter.setBrush(medal);
  painter.drawEllipse(centre, 20, 20);

  TextStyle style;
  style.fill = text;
  style.outline = text_outline;
  style.outline_width = 1.2;
  style.embolden = 1.0;
  // The word is fitted into a 28-pixel square inside the 40-pixel-wide medal.
  DrawText(painter, word, QRectF(centre.x() - 14, centre.y() - 14, 28, 28), style);
  return image;
}

}  // namespace artgen
