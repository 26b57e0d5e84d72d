#pragma once

#include <cstdint>

#include "platform/pixel_image.h"
#include "platform/window_shape.h"

namespace varlemo {

// The colour (0x00BBGGRR) of a picture's pixel as it shows when drawn over the back colour.
uint32_t DrawnColor(const PixelImage& picture, int x, int y, uint32_t backColor);

// The shape that cuts every pixel of the key colour out of a picture drawn over the back
// colour, for rows 0..lastRow and columns 0..lastColumn: each row's runs of other colours
// as rectangles one pixel high. A run ends before the next key pixel, or with the last
// column, which it keeps.
WindowShape ShapeWithoutKeyColor(const PixelImage& picture, uint32_t backColor, uint32_t keyColor,
                                 int lastColumn, int lastRow);

}  // namespace varlemo
