#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace varlemo {

// A decoded picture: rows from the top, each pixel 0xAARRGGBB (alpha in the high byte).
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

}  // namespace varlemo
