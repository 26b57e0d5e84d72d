/*
 * Converts model values into Qt ones: colours, fonts, cursor shapes and pixel positions. Colours
 * with the system flag come from the application palette at the time of the call. Positions are
 * rounded edge by edge and clamped, so any double input gives a usable int.
 */
#include "platform/qt/model_values.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace varlemo::qt {
namespace {

// The high bit marks a system colour, and its low byte is the index.
constexpr uint32_t kSystemColorFlag = 0x80000000u;

// The system colours (0x800000nn) by their Windows index: the colours controls default to.
QColor SystemColor(uint32_t index) {
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case 5:
      return palette.color(QPalette::Base);  // window background
    case 8:
      return palette.color(QPalette::Text);  // window text
    case 13:
      return palette.color(QPalette::Highlight);  // selection
    case 14:
      return palette.color(QPalette::HighlightedText);
    case 15:
      return palette.color(QPalette::Button);  // button face
    case 17:
      return palette.color(QPalette::Disabled, QPalette::Text);
    case 18:
      return palette.color(QPalette::ButtonText);
    case 24:
      return palette.color(QPalette::ToolTipBase);
    case 23:
      return palette.color(QPalette::ToolTipText);
    default:
      // Any index not listed gives the window colour.
      return palette.color(QPalette::Window);
  }
}

}  // namespace

QColor ToQColor(uint32_t color) {
  // Example: 0x00336699 gives red 0x99, green 0x66 and blue 0x33. The top byte is ignored unless
  // it carries the system flag.
  if (color & kSystemColorFlag) return SystemColor(color & 0xFFu);
  return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                static_cast<int>((color >> 16) & 0xFFu));
}

QFont ToQFont(const Font& font) {
  QFont result(QString::fromStdString(font.name));
  // A NaN or infinite size becomes 9 points, and other sizes are held between 1 and 500 points.
  const double size = std::isfinite(font.size) ? std::clamp(font.size, 1.0, 500.0) : 9.0;
  result.setPointSizeF(size);
  result.setBold(font.bold);
  return result;
}

std::optional<Qt::CursorShape> CursorShapeOf(int mousePointer) {
  // Values outside 1 to 15 give no shape. Values 1 and 4 both give the arrow, and 5 and 15 both
  // give size-all.
  switch (mousePointer) {
    case 1:
      return Qt::ArrowCursor;
    case 2:
      return Qt::CrossCursor;
    case 3:
      return Qt::IBeamCursor;
    case 4:
      return Qt::ArrowCursor;
    case 5:
      return Qt::SizeAllCursor;
    case 6:
      return Qt::SizeBDiagCursor;
    case 7:
      return Qt::SizeVerCursor;
    case 8:
      return Qt::SizeFDiagCursor;
    case 9:
      return Qt::SizeHorCursor;
    case 10:
      return Qt::UpArrowCursor;
    case 11:
      return Qt::WaitCursor;
    case 12:
      return Qt::ForbiddenCursor;
    case 13:
      return Qt::BusyCursor;
    case 14:
      return Qt::WhatsThisCursor;
    case 15:
      return Qt::SizeAllCursor;
    default:
      return std::nullopt;
  }
}

int ToPixels(double units, double unitsPerPixel) {
  // Non-finite units, or a scale that is zero, negative or NaN, give 0.
  if (!std::isfinite(units) || !(unitsPerPixel > 0)) return 0;
  constexpr double kLimit = 1 << 24;
  // The quotient is clamped to ±16777216 before rounding. Example: 157.5 units at 15 per pixel is
  // 10.5, which rounds up to 11.
  return static_cast<int>(std::floor(std::clamp(units / unitsPerPixel, -kLimit, kLimit) + 0.5));
}

QRect PixelRect(double left, double top, double width, double height, double unitsPerPixel) {
  const int x0 = ToPixels(left, unitsPerPixel);
  const int y0 = ToPixels(top, unitsPerPixel);
  // Negative, zero or non-finite sizes count as empty.
  auto extent = [](double size) { return std::isfinite(size) && size > 0 ? size : 0.0; };
  const int x1 = ToPixels(left + extent(width), unitsPerPixel);
  const int y1 = ToPixels(top + extent(height), unitsPerPixel);
  // Example: left 7 and width 7 at 2 units per pixel give x0 = 4 and x1 = 7, so the width is 3,
  // not the rounded 3.5.
  return QRect(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
}

}  // namespace varlemo::qt
