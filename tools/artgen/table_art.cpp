/*
 * Paints the full table background at any requested size. PaintTable first fills every pixel of an
 * opaque RGB32 image with felt by writing scanlines directly, and only then opens a QPainter and
 * scales it, so everything after the felt is drawn in the fixed 1024 x 768 design units. Next come
 * the centre ornament and a faint frame on the felt. The top wooden band carries three seats'
 * avatar wells and label panels, and the bottom band carries the own seat, two dark status wells,
 * the chat icon and a panel for buttons.
 */
#include "table_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint_kit.h"

namespace artgen {
namespace {

// All coordinates below are in these units and PaintTable scales them to the image: 800 x 600
// gives a factor of 0.78125 on both axes.
constexpr double kDesignWidth = 1024;
constexpr double kDesignHeight = 768;
// The top band covers y 0..110 and the bottom band y 650..768, which is 118 high.
constexpr double kTopBand = 110;
constexpr double kBottomBand = 650;

// Felt: a soft light in the middle of the table and a fine grain of fibres.
void PaintFelt(QImage& image) {
  // The light centre sits a little above the middle, at 48% of the height. reach is the distance
  // from it to the top-left corner, so d runs from 0 there to 1 at that corner; the lower corners
  // are a little farther and give d above 1.
  const double cx = image.width() * 0.5;
  const double cy = image.height() * 0.48;
  const double reach = std::hypot(cx, cy);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const double d = std::hypot(x - cx, y - cy) / reach;
      // Squaring, times 1.3, keeps the middle light and darkens fast towards the edges; t hits 1
      // once d reaches about 0.88.
      const double t = std::clamp(d * d * 1.3, 0.0, 1.0);
      // Two hashed noise terms, centred by the 0.5 offsets and scaled by 14 and 6; the second uses
      // x / 3, so three neighbouring pixels share a value and form short horizontal fibres.
      const double grain = (Hash01(x, y, 5) - 0.5) * 14 + (Hash01(x / 3, y, 9) - 0.5) * 6;
      const auto channel = [&](int light, int dark) {
        // The same grain goes into every channel, so it lightens or darkens without shifting hue;
        // the clamp keeps results in 0..255.
        return std::clamp(static_cast<int>(light + (dark - light) * t + grain), 0, 255);
      };
      // Format_RGB32 holds one 32-bit QRgb per pixel, which is why the scanline is indexed by x;
      // qRgb makes the pixel opaque.
      line[x] = qRgb(channel(palette::kFeltLight.red(), palette::kFeltDark.red()),
                     channel(palette::kFeltLight.green(), palette::kFeltDark.green()),
                     channel(palette::kFeltLight.blue(), palette::kFeltDark.blue()));
    }
  }
}

void PaintBand(QPainter& painter, const QRectF& band, int seed, bool gold_on_top) {
  QPainterPath area;
  area.addRect(band);
  FillWood(painter, area, QColor(0x7e, 0x48, 0x1e), QColor(0x3a, 0x1c, 0x06), seed);
  // edge is the side of the band that meets the felt, the bottom of the top band (gold_on_top
  // false) or the top of the bottom band; inward is the sign that steps from that edge into the
  // wood.
  const double edge = gold_on_top ? band.top() : band.bottom();
  const double inward = gold_on_top ? 1 : -1;
  painter.setPen(QPen(QColor(0x20, 0x0c, 0x00), 2));
  // Three lines step inward: dark at 0.5, gold at 2.5, a faint highlight at 5. For the top band's
  // edge at 110 they fall at 109.5, 107.5 and 105.
  painter.drawLine(QPointF(band.left(), edge + inward * 0.5),
                   QPointF(band.right(), edge + inward * 0.5));
  painter.setPen(QPen(palette::kGold, 1.5));
  painter.drawLine(QPointF(band.left(), edge + inward * 2.5),
                   QPointF(band.right(), edge + inward * 2.5));
  painter.setPen(QPen(QColor(255, 230, 170, 60), 1));
  painter.drawLine(QPointF(band.left(), edge + inward * 5),
                   QPointF(band.right(), edge + inward * 5));
}

// A dark glass panel behind a seat's name, coins and title.
void PaintLabelPanel(QPainter& painter, const QRectF& rect) {
  painter.setPen(QPen(QColor(0xc8, 0x9a, 0x40, 200), 1));
  painter.setBrush(QColor(0, 0, 0, 95));
  painter.drawRoundedRect(rect, 6, 6);
}

void PaintAvatarWell(QPainter& painter, const QRectF& rect) {
  painter.setPen(QPen(palette::kGold, 1.5));
  painter.setBrush(QColor(0x12, 0x08, 0x02));
  painter.drawRoundedRect(rect, 5, 5);
  DrawBevel(painter, rect.adjusted(2, 2, -2, -2), 3, QColor(0, 0, 0, 160),
            QColor(255, 220, 160, 90));
}

void PaintChatIcon(QPainter& painter, const QRectF& rect) {
  QPainterPath balloon;
  // The body leaves the bottom 7 px to the tail, a triangle from 8 px above the bottom down to it;
  // uniting them gives one outline with no stroked seam between them.
  balloon.addRoundedRect(rect.adjusted(0, 0, 0, -7), 6, 6);
  QPainterPath tail;
  tail.moveTo(rect.left() + 5, rect.bottom() - 8);
  tail.lineTo(rect.left() + 3, rect.bottom());
  tail.lineTo(rect.left() + 12, rect.bottom() - 8);
  tail.closeSubpath();
  balloon = balloon.united(tail);
  QLinearGradient gold(rect.topLeft(), rect.bottomLeft());
  gold.setColorAt(0, palette::kGoldPale);
  gold.setColorAt(1, palette::kGold);
  painter.setPen(QPen(QColor(0x40, 0x20, 0x00), 1));
  painter.setBrush(gold);
  painter.drawPath(balloon);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x5a, 0x28, 0x08));
  // The dots sit in the middle of the body, not of the whole rect: for the 25 px icon that is 9 px
  // below the top, at x +6, +11 and +16.
  const double y = rect.top() + (rect.height() - 7) / 2;
  for (int i = 0; i < 3; ++i) painter.drawEllipse(QPointF(rect.left() + 6 + i * 5, y), 1.6, 1.6);
}

void PaintCentrePiece(QPainter& painter) {
  const QPointF centre(512, 372);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 236, 170, 40), 2));
  painter.drawEllipse(centre, 96, 96);
  painter.setPen(QPen(QColor(255, 236, 170, 28), 1));
  painter.drawEllipse(centre, 88, 88);
  // A faint eight-pointed star, like a compass rose woven into the felt.
  QPainterPath star;
  // Sixteen vertices from straight up (a = -pi/2), 22.5 degrees apart: even ones are points, 70
  // long on the four axes (i % 4 == 0) and 48 on the diagonals, and odd ones are the valleys at
  // 14.
  for (int i = 0; i < 16; ++i) {
    const double a = i * std::numbers::pi / 8 - std::numbers::pi / 2;
    const double r = (i % 2 == 0) ? (i % 4 == 0 ? 70 : 48) : 14;
    const QPointF p = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    if (i == 0) {
      star.moveTo(p);
    } else {
      star.lineTo(p);
    }
  }
  star.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 14));
  painter.drawPath(star);
}

}  // namespace

QImage PaintTable(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  PaintFelt(image);
  QPainter painter(&image);
  SetSmooth(painter);
  // From here on, drawing is in design units; the felt was painted in real pixels before the scale
  // and needs none.
  painter.scale(size.width() / kDesignWidth, size.height() / kDesignHeight);

  PaintCentrePiece(painter);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 230, 160, 55), 1.5));
  // A faint frame on the felt between the bands: y 118..642 lies inside 110..650.
  painter.drawRoundedRect(QRectF(104, 118, 798, 524), 18, 18);

  // Top band: the three other seats, left, opposite and right.
  PaintBand(painter, QRectF(0, 0, kDesignWidth, kTopBand), 1, false);
  // Three seats spaced 343 units apart, each with an avatar well at +4 and a label panel at +160
  // from the seat's left.
  for (double left : {0.0, 343.0, 686.0}) {
    PaintAvatarWell(painter, QRectF(left + 4, 12, 76, 68));
    PaintLabelPanel(painter, QRectF(left + 160, 12, 170, 72));
  }
  // Bottom band: the own seat, the status lines and chat, the command buttons.
  PaintBand(painter, QRectF(0, kBottomBand, kDesignWidth, kDesignHeight - kBottomBand), 2, true);
  PaintAvatarWell(painter, QRectF(7, 663, 91, 96));
  PaintLabelPanel(painter, QRectF(176, 697, 130, 66));
  // Two dark status wells, stacked at y 694 and 727, right of the own seat's label panel.
  DrawWell(painter, QRectF(310, 694, 282, 30), 4, QColor(0, 0, 0));
  DrawWell(painter, QRectF(315, 727, 250, 23), 4, QColor(0, 0, 0));
  PaintChatIcon(painter, QRectF(596, 697, 21, 25));
  painter.setPen(QPen(QColor(0xc8, 0x9a, 0x40, 200), 1));
  painter.setBrush(QColor(0, 0, 0, 70));
  // The panel behind the command buttons, x 641..925 and y 695..765.
  painter.drawRoundedRect(QRectF(641, 695, 284, 70), 7, 7);
  return image;
}

}  // namespace artgen
