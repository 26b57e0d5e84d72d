#include <gtest/gtest.h>

#include <string>

#include "platform/controls.h"
#include "windows/speech_bubbles/key_color_shape.h"

namespace varlemo {
namespace {

constexpr uint32_t kClear = 0x00000000;  // fully transparent
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGrey = 0xFFE0E0E0;  // opaque, the same colour as the window's back
constexpr uint32_t kBack = 0xE0E0E0;

// Rows of a picture: '.' transparent, 'w' white, 'g' opaque grey of the back colour.
PixelImage Picture(std::initializer_list<const char*> rows) {
  PixelImage image;
  image.height = static_cast<int>(rows.size());
  for (const char* row : rows) {
    image.width = static_cast<int>(std::string(row).size());
    for (const char* p = row; *p; ++p)
      image.pixels.push_back(*p == '.' ? kClear : *p == 'w' ? kWhite : kGrey);
  }
  return image;
}

TEST(KeyColorShape, CutsTheKeyColourOutRowByRow) {
  const PixelImage picture = Picture({
      "..ww..",
      ".wwgww",  // an opaque pixel of the key colour inside is cut out as well
      "www..w",  // a run reaching the right edge keeps the last column
  });
  const uint32_t key = DrawnColor(picture, 0, 0, kBack);
  EXPECT_EQ(key, kBack);
  const WindowShape expected = {
      {2, 0, 2, 1}, {1, 1, 2, 1}, {4, 1, 2, 1}, {0, 2, 3, 1}, {5, 2, 1, 1}};
  EXPECT_EQ(ShapeWithoutKeyColor(picture, kBack, key, 5, 2), expected);
}

TEST(KeyColorShape, HalfClearPixelsShowBlendedWithTheBackColour) {
  PixelImage picture;
  picture.width = picture.height = 1;
  picture.pixels = {0x80FF0000};  // red at half alpha
  EXPECT_EQ(DrawnColor(picture, 0, 0, RGBColor(0, 0, 255)), RGBColor(128, 0, 127));
}

}  // namespace
}  // namespace varlemo
