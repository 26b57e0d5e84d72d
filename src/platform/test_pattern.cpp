/*
 * Draws an RGB test picture: eight vertical bars, a white square that moves 8 pixels per tick and
 * wraps, and an orange strip along the bottom whose length follows the tick.
 */
#include "platform/test_pattern.h"

namespace varlemo {

RgbPixels DrawTestPattern(FrameSize size, long tick) {
  static constexpr uint8_t kBars[8][3] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235},
                                          {16, 235, 16},   {235, 16, 235}, {235, 16, 16},
                                          {16, 16, 235},   {16, 16, 16}};
  const int w = size.width, h = size.height;
  RgbPixels out{size, std::vector<uint8_t>(static_cast<size_t>(w) * h * 3)};
  // The square is a quarter of the height, at least 1 pixel. With width 320 and height 240, the
  // block is 60, the span 260, and tick 40 puts it at 320 mod 260 = 60.
  const int block = h / 4 > 0 ? h / 4 : 1;
  const int span = w > block ? w - block : 1;
  const int blockLeft = static_cast<int>(tick * 8 % span);
  const int blockTop = (h - block) / 2;
  // The strip fills tick%64 sixty-fourths of the width across the bottom twelfth of the rows.
  const int counter = static_cast<int>(tick % 64) * w / 64;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // x*8/w picks the bars from left to right, each an eighth of the width wide.
      const uint8_t* colour = kBars[x * 8 / w];
      uint8_t rgb[3] = {colour[0], colour[1], colour[2]};
      const bool inBlock =
          x >= blockLeft && x < blockLeft + block && y >= blockTop && y < blockTop + block;
      const bool inCounter = y >= h - h / 12 && x < counter;
      if (inBlock) rgb[0] = rgb[1] = rgb[2] = 255;
      if (inCounter) rgb[0] = 255, rgb[1] = 128, rgb[2] = 0;
      uint8_t* p = out.rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
      p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2];
    }
  }
  return out;
}

}  // namespace varlemo
