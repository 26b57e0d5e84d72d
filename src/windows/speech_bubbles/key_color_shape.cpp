/*
 * Finds which pixels of a picture, blended over a back colour, equal a key colour, and builds a
 * window shape from all the other pixels. DrawnColor composites one pixel, and
 * ShapeWithoutKeyColor calls it for every pixel in range.
 */
#include "windows/speech_bubbles/key_color_shape.h"

#include <cmath>

namespace varlemo {
namespace {

// One colour channel of a pixel drawn with its alpha over the back colour's channel.
uint32_t Blend(uint32_t over, uint32_t under, uint32_t alpha) {
  // Rounds to nearest. For example, alpha 128 of over 255 on under 0 gives (32640 + 127) / 255 =
  // 128.
  return (over * alpha + under * (255 - alpha) + 127) / 255;
}

}  // namespace

uint32_t DrawnColor(const PixelImage& picture, int x, int y, uint32_t backColor) {
  const uint32_t argb = picture.At(x, y);
  const uint32_t alpha = argb >> 24;
  // The picture keeps red in bits 16..23 but the back colour keeps it in its low byte, so the
  // channels are paired across.
  const uint32_t r = Blend((argb >> 16) & 0xFF, backColor & 0xFF, alpha);
  const uint32_t g = Blend((argb >> 8) & 0xFF, (backColor >> 8) & 0xFF, alpha);
  const uint32_t b = Blend(argb & 0xFF, (backColor >> 16) & 0xFF, alpha);
  return r | (g << 8) | (b << 16);
}

WindowShape ShapeWithoutKeyColor(const PixelImage& picture, uint32_t backColor, uint32_t keyColor,
                                 int lastColumn, int lastRow) {
  WindowShape shape;
  // Outside the picture the window shows its back colour.
  auto color = [&](int x, int y) {
    return x < picture.width && y < picture.height ? DrawnColor(picture, x, y, backColor)
                                                   : (backColor & 0xFFFFFF);
  };
  for (int y = 0; y <= lastRow; ++y) {
    int x = 0;
    while (x <= lastColumn) {
      if (color(x, y) == keyColor) {
        ++x;
        continue;
      }
      const int start = x;
      while (x <= lastColumn && color(x, y) != keyColor) ++x;
      // For example, a row of key, A, A, key gives one rectangle at x 1 with width 2.
      shape.push_back({start, y, x - start, 1});
    }
  }
  return shape;
}

}  // namespace varlemo
