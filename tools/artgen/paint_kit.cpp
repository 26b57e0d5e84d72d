/*
 * Holds the shared helpers the picture files build on: blank canvases, smoothing, fonts, text
 * drawn as scaled outlines, a repeatable hash, colour mixing, a per-pixel wood texture and
 * bevelled edges. TextPath turns a string into a path centred in a box, and DrawText layers its
 * shadow, outline, emboldening stroke and fill over that path. FillWood builds a WoodTexture the
 * size of an area and paints it through the area's shape. Hash01 makes the wood grain and specks
 * the same on every run. DrawWell uses DrawBevel with its two colours swapped.
 */
#include "paint_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen {

// A QImage's pixel data starts uninitialised, so the fill to transparent is required.
QImage NewCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

void SetSmooth(QPainter& painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
}

// The pixel size is clamped to at least 1, so a zero or negative request still gives a font.
// Without hinting, the outlines keep their true shapes when TextPath scales them.
QFont CjkFont(int pixel_size) {
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPixelSize(std::max(1, pixel_size));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont LatinFont(int pixel_size, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, pixel_size));
  font.setBold(bold);
  return font;
}

// With Fit::kEm the scale is the smaller of box width over text advance and box height over 200.
// For a box of 140 x 20 and an advance of 800, that is min(0.175, 0.1) = 0.1. Either way the ink,
// not the em box, is centred.
QPainterPath TextPath(const QString& text, const QRectF& box, Fit fit) {
  // Outlines are taken at a large size and scaled down, which keeps the fit exact.
  constexpr int kDesignSize = 200;
  const QFont font = CjkFont(kDesignSize);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  // Empty text or an empty box gives an empty path, so DrawText then paints nothing.
  if (ink.isEmpty() || box.isEmpty()) return {};
  qreal scale = 1;
  if (fit == Fit::kInk) {
    // For example, ink of 150 x 180 in a 20 x 20 box scales by min(0.133, 0.111) = 0.111.
    scale = std::min(box.width() / ink.width(), box.height() / ink.height());
  } else {
    const QFontMetricsF metrics(font);
    scale = std::min(box.width() / metrics.horizontalAdvance(text), box.height() / kDesignSize);
  }
  // Applied to the path in reverse order: the ink centre moves to the origin, is scaled, then
  // moves to the box centre.
  QTransform transform;
  transform.translate(box.center().x(), box.center().y());
  transform.scale(scale, scale);
  transform.translate(-ink.center().x(), -ink.center().y());
  return transform.map(path);
}

// Each stroke straddles the glyph edge, so half its width lies outside. The fill stroke adds
// embolden/2 per side. The outline stroke of embolden + 2·outline_width shows exactly
// outline_width beyond the thickened glyph. The shadow is drawn first at the same full size, so
// everything else covers it.
void DrawText(QPainter& painter, const QString& text, const QRectF& box, const TextStyle& style) {
  const QPainterPath path = TextPath(text, box, style.fit);
  painter.save();
  const auto stroke = [&](const QPainterPath& glyphs, const QBrush& brush, qreal width) {
    // A zero width skips the stroke, so embolden 0 leaves only the plain fill.
    if (width <= 0) return;
    painter.strokePath(glyphs, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  };
  // The default transparent shadow and outline colours switch those layers off.
  if (style.shadow.alpha() > 0) {
    const QPainterPath shadow = path.translated(style.shadow_offset);
    stroke(shadow, style.shadow, style.embolden + 2 * style.outline_width);
    painter.fillPath(shadow, style.shadow);
  }
  if (style.outline.alpha() > 0 && style.outline_width > 0) {
    stroke(path, style.outline, style.embolden + 2 * style.outline_width);
  }
  stroke(path, style.fill, style.embolden);
  painter.fillPath(path, style.fill);
  painter.restore();
}

// The sums wrap in 32-bit unsigned arithmetic, and negative inputs convert to their unsigned
// modulus. The low 24 bits divided by 2^24 give a value in [0, 1).
double Hash01(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<double>(h & 0xffffff) / static_cast<double>(0x1000000);
}

QColor Mix(const QColor& a, const QColor& b, double t) {
  const auto lerp = [t](int from, int to) {
    return static_cast<int>(std::lround(from + (to - from) * t));
  };
  return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()),
                lerp(a.alpha(), b.alpha()));
}

// Wood is computed per pixel: long wavy grain lines over a vertical gradient. Stroking the same
// lines as antialiased paths costs a hundred times more, and the tool runs at every build.
QImage WoodTexture(QSize size, const QColor& light, const QColor& dark, int seed) {
  // Every pixel is written below, so no fill is needed. Alpha is always 255, so the premultiplied
  // values equal the plain ones.
  QImage texture(size, QImage::Format_ARGB32_Premultiplied);
  const QColor middle = Mix(light, dark, 0.45);
  constexpr double kSpacing = 3.2;
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(texture.scanLine(y));
    // t runs from 0 at the top to 1 at the bottom. A one-row texture uses 0 to avoid dividing by
    // zero. The middle colour sits 45% of the way towards dark.
    const double t = size.height() > 1 ? static_cast<double>(y) / (size.height() - 1) : 0;
    const QColor base = t < 0.5 ? Mix(light, middle, t * 2) : Mix(middle, dark, t * 2 - 1);
    for (int x = 0; x < size.width(); ++x) {
      // w is y bent by two sine waves, so the grain runs roughly across and waves. Each 3.2-wide
      // band of w is one grain line.
      const double w = y + std::sin(x * 0.011 + seed * 0.3 + y * 0.015) * 1.8 +
                       std::sin(x * 0.05 + y * 0.4 + seed) * 0.9;
      const double position = w / kSpacing;
      const double index = std::floor(position);
      // Strength peaks at the band centre and fades to 0 at 0.45 from it. A position of 10.5 gives
      // strength 1, 10.3 gives about 0.11, and 10.2 gives 0.
      const double from_centre = std::abs(position - index - 0.5) * 2;  // 0 on the line
      const double strength = std::max(0.0, 1 - from_centre / 0.45);
      // kind depends only on the band index, so a line keeps one shade along its whole length.
      // Light streaks brighten by up to 16%; the others darken by 8% to 22% at the centre.
      const double kind = Hash01(static_cast<int>(index), 0, seed);
      // Most grain lines are darker; every few a lighter streak catches the light.
      const double shade = kind < 0.3 ? 1 + strength * 0.16 : 1 - strength * (0.08 + kind * 0.14);
      // The speck varies each pixel by ±2.5%.
      const double speck = 1 + (Hash01(x, y, seed) - 0.5) * 0.05;
      const auto channel = [&](int value) {
        // The clamp matters because shade times speck can reach about 1.19 and push a channel past
        // 255.
        return std::clamp(static_cast<int>(value * shade * speck), 0, 255);
      };
      line[x] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
    }
  }
  return texture;
}

void FillWood(QPainter& painter, const QPainterPath& area, const QColor& light, const QColor& dark,
              int seed) {
  const QRectF bounds = area.boundingRect();
  // The texture covers the area's pixel-aligned bounds, and the brush transform moves texture
  // pixel (0, 0) to their corner. The grain therefore follows the area wherever it is drawn, and
  // fillPath clips it to the shape.
  const QRect cover = bounds.toAlignedRect();
  QBrush wood(WoodTexture(cover.size(), light, dark, seed));
  wood.setTransform(QTransform::fromTranslate(cover.left(), cover.top()));
  painter.fillPath(area, wood);
}

void DrawBevel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& light,
               const QColor& dark, qreal width) {
  // Insetting by half the pen width keeps the whole stroke inside rect.
  const QRectF inner = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
  // The diagonal gradient switches colour between 0.45 and 0.55. This makes the top and left sides
  // light and the bottom and right sides dark.
  QLinearGradient gradient(inner.topLeft(), inner.bottomRight());
  gradient.setColorAt(0, light);
  gradient.setColorAt(0.45, light);
  gradient.setColorAt(0.55, dark);
  gradient.setColorAt(1, dark);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(gradient), width));
  // The radius is reduced by the same half width, clamped at 0, so the line follows the outer
  // curve.
  painter.drawRoundedRect(inner, std::max<qreal>(0, radius - width / 2),
                          std::max<qreal>(0, radius - width / 2));
  painter.restore();
}

void DrawWell(QPainter& painter, const QRectF& rect, qreal radius, const QColor& inside) {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(inside);
  painter.drawRoundedRect(rect, radius, radius);
  // The dark colour is passed as "light", which shades the top-left and lights the lower rim, so
  // the well looks sunken.
  DrawBevel(painter, rect, radius, QColor(0, 0, 0, 150), QColor(255, 240, 200, 110), 1.2);
  painter.restore();
}

}  // namespace artgen
