// Shared palette and drawing helpers, so that every picture belongs to one set.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>

namespace artgen {

namespace palette {
inline constexpr QColor kFeltLight{0x2a, 0x9a, 0x58};
inline constexpr QColor kFeltDark{0x0a, 0x4c, 0x28};
inline constexpr QColor kIvory{0xff, 0xfb, 0xee};
inline constexpr QColor kIvoryShade{0xea, 0xdf, 0xc0};
inline constexpr QColor kIvoryEdge{0x9e, 0x8a, 0x62};
inline constexpr QColor kBackLight{0xe6, 0xa8, 0x4e};
inline constexpr QColor kBackDark{0xa4, 0x5e, 0x16};
inline constexpr QColor kGold{0xf0, 0xc8, 0x60};
inline constexpr QColor kGoldPale{0xff, 0xec, 0xa8};
inline constexpr QColor kGoldDark{0x96, 0x6a, 0x1a};
inline constexpr QColor kWoodLight{0x8c, 0x56, 0x2a};
inline constexpr QColor kWoodDark{0x46, 0x26, 0x10};
inline constexpr QColor kInk{0x16, 0x22, 0x4e};
inline constexpr QColor kRed{0xcc, 0x1c, 0x1c};
inline constexpr QColor kGreen{0x14, 0x80, 0x3c};
inline constexpr QColor kBlue{0x1a, 0x4a, 0xb0};
}  // namespace palette

// A transparent ARGB canvas of the given size.
QImage NewCanvas(int width, int height);

// Antialiased drawing for everything; pictures are small, so every edge counts.
void SetSmooth(QPainter& painter);

QFont CjkFont(int pixel_size);
QFont LatinFont(int pixel_size, bool bold = false);

// How text is scaled into its box: by the font's em square (so that glyphs of one set share a
// size, and a flat glyph like 一 stays thin) or by the ink itself (largest possible).
enum class Fit { kEm, kInk };

struct TextStyle {
  QBrush fill = QBrush(Qt::black);
  QColor outline = Qt::transparent;
  qreal outline_width = 0;  // visible width outside the glyph edge
  qreal embolden = 0;       // extra stroke that thickens the glyph (the CJK font has one weight)
  QColor shadow = Qt::transparent;
  QPointF shadow_offset = {1, 1};
  Fit fit = Fit::kEm;
};

// The outline of text scaled and centred into box.
QPainterPath TextPath(const QString& text, const QRectF& box, Fit fit);

void DrawText(QPainter& painter, const QString& text, const QRectF& box, const TextStyle& style);

// A stable pseudo-random value in [0, 1) for a pixel, so that textures are the same every run.
double Hash01(int x, int y, int seed);

QColor Mix(const QColor& a, const QColor& b, double t);

// A wood look: a soft vertical gradient crossed by wavy grain lines.
QImage WoodTexture(QSize size, const QColor& light, const QColor& dark, int seed);

// Fills area with WoodTexture laid over its bounding box.
void FillWood(QPainter& painter, const QPainterPath& area, const QColor& light, const QColor& dark,
              int seed);

// Light top-left and dark bottom-right lines just inside a rounded rectangle.
void DrawBevel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& light,
               const QColor& dark, qreal width = 1);

// A rounded rectangle drawn as a sunken well (dark inside, light lower rim).
void DrawWell(QPainter& painter, const QRectF& rect, qreal radius, const QColor& inside);

}  // namespace artgen
