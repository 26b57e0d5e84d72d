/*
 * Paints the compass disc in layers: a gold conical-gradient rim, a green radial disc, 24 tick
 * marks, a pale four-pointed star, an optional red needle and a gold hub, then the four wind
 * characters. The placement of the winds depends on own_seat_index. The own seat sits at the
 * bottom, marked by a gold medal and red text, and the other seats follow by counting the index
 * down. With a negative index there is no needle and no medal, and the winds are laid out as if
 * seat 3 were at the bottom.
 */
#include "compass_art.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QString>
#include <cmath>
#include <numbers>

#include "paint_kit.h"

namespace artgen {
namespace {

// seat_index & 3 wraps any int into 0..3, so -1 maps to the last character; the string order maps
// index 0 to 北 and index 3 to 东.
QString WindOfSeat(int seat_index) {
  static const QString kWinds = QStringLiteral("北西南东");
  return kWinds.mid(seat_index & 3, 1);
}

}  // namespace

QImage PaintCompass(int own_seat_index) {
  constexpr int kWidth = 81;
  constexpr int kHeight = 79;
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter painter(&image);
  SetSmooth(painter);
  const QPointF c(kWidth / 2.0, kHeight / 2.0);
  // With the centre 39.5 pixels down, a radius of 38.5 keeps the 1-pixel outline inside the
  // 79-pixel height.
  const qreal outer = 38.5;

  QConicalGradient rim(c, 45);
  rim.setColorAt(0, palette::kGoldPale);
  rim.setColorAt(0.25, palette::kGoldDark);
  rim.setColorAt(0.5, palette::kGold);
  rim.setColorAt(0.75, palette::kGoldDark);
  rim.setColorAt(1, palette::kGoldPale);
  painter.setPen(QPen(QColor(0x4a, 0x2c, 0x08), 1));
  painter.setBrush(rim);
  painter.drawEllipse(c, outer, outer);

  QRadialGradient disc(c - QPointF(8, 8), outer);
  disc.setColorAt(0, QColor(0x2c, 0x86, 0x52));
  disc.setColorAt(1, QColor(0x0a, 0x3a, 0x20));
  painter.setBrush(disc);
  // The disc is 5 pixels smaller in radius, so the rim shows as a 5-pixel gold band.
  painter.drawEllipse(c, outer - 5, outer - 5);

  // Tick marks every 15 degrees, longer at the four winds.
  for (int i = 0; i < 24; ++i) {
    const double a = i * std::numbers::pi / 12;
    // i % 6 == 0 picks 0, 90, 180 and 270 degrees. Those ticks run 5.5 pixels inward from just
    // inside the disc edge, and the others run 2.5 pixels.
    const qreal inner = (i % 6 == 0) ? outer - 11 : outer - 8;
    painter.setPen(QPen(QColor(0xf0, 0xd8, 0x90, 170), i % 6 == 0 ? 1.2 : 0.8));
    painter.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (outer - 5.5),
                     c + QPointF(std::cos(a), std::sin(a)) * inner);
  }
  // A four-pointed star, the needle's point towards the own seat.
  QPainterPath star;
  for (int i = 0; i < 8; ++i) {
    // Starts at -90 degrees, straight up, and alternates a tip radius of 14 with a waist radius of
    // 4 every 45 degrees.
    const double a = i * std::numbers::pi / 4 - std::numbers::pi / 2;
    const qreal r = (i % 2 == 0) ? 14 : 4;
    const QPointF p = c + QPointF(std::cos(a), std::sin(a)) * r;
    if (i == 0) {
      star.moveTo(p);
    } else {
      star.lineTo(p);
    }
  }
  star.closeSubpath();
  painter.setPen(QPen(QColor(0x5a, 0x3a, 0x08), 0.8));
  painter.setBrush(QColor(0xf4, 0xe4, 0xb0, 200));
  painter.drawPath(star);
  // The needle is a triangle from the hub to 15 pixels straight down, towards the own seat's wind.
  if (own_seat_index >= 0) {
    QPainterPath needle;
    needle.moveTo(c + QPointF(0, 15));
    needle.lineTo(c + QPointF(4, 0));
    needle.lineTo(c + QPointF(-4, 0));
    needle.closeSubpath();
    painter.setBrush(palette::kRed);
    painter.drawPath(needle);
  }
  painter.setBrush(palette::kGold);
  painter.drawEllipse(c, 2.2, 2.2);

  // Bottom is the own seat; going clockwise the left, opposite and right seats follow, each the
  // seat index one lower than the one before.
  const QPointF places[] = {{0, 23}, {-24, 0}, {0, -23}, {24, 0}};
  for (int rel = 0; rel < 4; ++rel) {
    // Own index s puts seat s at the bottom, s - 1 on the left, s - 2 at the top and s - 3 on the
    // right, wrapped by & 3. For s = 2 that gives South, West, North, East. The unmarked disc uses
    // 3 in place of s.
    const int seat = own_seat_index >= 0 ? (own_seat_index - rel) & 3 : (3 - rel) & 3;
    const QPointF centre = c + places[rel];
    const bool own = own_seat_index >= 0 && rel == 0;
    if (own) {
      QRadialGradient medal(centre - QPointF(3, 3), 12);
      medal.setColorAt(0, palette::kGoldPale);
      medal.setColorAt(1, palette::kGold);
      painter.setPen(QPen(QColor(0x6a, 0x40, 0x08), 1));
      painter.setBrush(medal);
      painter.drawEllipse(centre, 10.5, 10.5);
    }
    TextStyle style;
    style.fill = own ? palette::kRed : palette::kIvory;
    // The own wind sits on the gold medal, so its outline is fully transparent and zero wide.
    style.outline = own ? QColor(255, 255, 255, 0) : QColor(0, 0, 0, 150);
    style.outline_width = own ? 0 : 1;
    style.embolden = 0.7;
    DrawText(painter, WindOfSeat(seat), QRectF(centre.x() - 8, centre.y() - 8, 16, 16), style);
  }
  return image;
}

}  // namespace artgen
