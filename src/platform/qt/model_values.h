#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <optional>

#include "platform/controls.h"

namespace varlemo::qt {

// A colour of the model (0x00BBGGRR, or a system colour 0x800000nn) as Qt draws it.
QColor ToQColor(uint32_t color);

QFont ToQFont(const Font& font);

// The cursor shape of a MousePointer value; none for 0 (the default) and 99 (custom).
std::optional<Qt::CursorShape> CursorShapeOf(int mousePointer);

// One coordinate in whole pixels: units / unitsPerPixel rounded half up, clamped so that
// wild values cannot overflow.
int ToPixels(double units, double unitsPerPixel);

// The pixel rectangle of a place given in units. Both edges are rounded, not the size, so
// controls that touch in units touch on screen.
QRect PixelRect(double left, double top, double width, double height, double unitsPerPixel);

}  // namespace varlemo::qt
