/*
 * Packs RGB pixels into an uncompressed 24-bit BMP (a 14-byte file header, a 40-byte info header,
 * bottom-up rows padded to 4 bytes, colours stored blue-green-red) and reads such frames back.
 * BmpFrameSize is the one check of a frame: it accepts only the layout EncodeBmpFrame writes,
 * within the size limits, with the stated file size equal to the byte count. DecodeBmpFrame and
 * PutFrameOnView both pass through it before using the bytes.
 */
#include "platform/video_frame.h"

#include <memory>

#include "platform/client_error.h"
#include "platform/controls.h"

namespace varlemo {
namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
constexpr size_t kPixelOffset = kFileHeader + kInfoHeader;

// Rounds 3 bytes per pixel up to a multiple of 4: width 5 gives 15 bytes, padded to 16.
size_t RowStride(int width) {
  return (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
}

bool InLimits(FrameSize s) {
  return s.width >= 1 && s.width <= kMaxFrameWidth && s.height >= 1 && s.height <= kMaxFrameHeight;
}

void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
uint32_t Get16(const uint8_t* p) {
  return p[0] | (uint32_t{p[1]} << 8);
}
uint32_t Get32(const uint8_t* p) {
  return p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

}  // namespace

VideoFrame EncodeBmpFrame(const RgbPixels& pixels) {
  const FrameSize s = pixels.size;
  if (!InLimits(s)) throw ClientError("video frame size outside 640 x 480");
  const size_t w = static_cast<size_t>(s.width), h = static_cast<size_t>(s.height);
  if (pixels.rgb.size() != w * h * 3) throw ClientError("video frame pixels of the wrong length");
  const size_t stride = RowStride(s.width);
  // The buffer starts zeroed, so row padding and the header fields not written here (compression
  // among them) stay 0.
  VideoFrame out(kPixelOffset + stride * h, 0);
  uint8_t* p = out.data();
  p[0] = 'B';
  p[1] = 'M';
  Put32(p + 2, static_cast<uint32_t>(out.size()));
  Put32(p + 10, kPixelOffset);
  Put32(p + 14, kInfoHeader);
  Put32(p + 18, static_cast<uint32_t>(s.width));
  Put32(p + 22, static_cast<uint32_t>(s.height));  // positive: the bottom row comes first
  Put16(p + 26, 1);
  Put16(p + 28, 24);
  Put32(p + 34, static_cast<uint32_t>(stride * h));
  Put32(p + 38, 2835);  // 72 dots per inch
  Put32(p + 42, 2835);
  for (size_t y = 0; y < h; ++y) {
    // Row y of the file is row h-1-y of the pixels, and each pixel's red and blue bytes trade
    // places.
    const uint8_t* src = pixels.rgb.data() + (h - 1 - y) * w * 3;
    uint8_t* dst = p + kPixelOffset + y * stride;
    for (size_t x = 0; x < w; ++x) {
      dst[3 * x] = src[3 * x + 2];
      dst[3 * x + 1] = src[3 * x + 1];
      dst[3 * x + 2] = src[3 * x];
    }
  }
  return out;
}

std::optional<FrameSize> BmpFrameSize(const VideoFrame& frame) {
  if (frame.size() < kPixelOffset) return std::nullopt;
  const uint8_t* p = frame.data();
  if (p[0] != 'B' || p[1] != 'M') return std::nullopt;
  if (Get32(p + 10) != kPixelOffset || Get32(p + 14) != kInfoHeader) return std::nullopt;
  // Offset 30 holds the compression field, and only uncompressed (0) frames pass.
  if (Get16(p + 26) != 1 || Get16(p + 28) != 24 || Get32(p + 30) != 0) return std::nullopt;
  const uint32_t width = Get32(p + 18), height = Get32(p + 22);
  // Width and height are compared as unsigned before the cast, so a huge value cannot turn
  // negative. A height with the top bit set, the BMP mark for top-down rows, is refused here.
  if (width > kMaxFrameWidth || height > kMaxFrameHeight) return std::nullopt;
  const FrameSize s{static_cast<int>(width), static_cast<int>(height)};
  if (!InLimits(s)) return std::nullopt;
  const size_t size = kPixelOffset + RowStride(s.width) * height;
  // The frame must be exactly the header plus the padded rows, and the header's size field must
  // agree. That lets DecodeBmpFrame read every row without further bounds checks.
  if (frame.size() != size || Get32(p + 2) != size) return std::nullopt;
  return s;
}

std::optional<RgbPixels> DecodeBmpFrame(const VideoFrame& frame) {
  const std::optional<FrameSize> s = BmpFrameSize(frame);
  if (!s) return std::nullopt;
  const size_t w = static_cast<size_t>(s->width), h = static_cast<size_t>(s->height);
  const size_t stride = RowStride(s->width);
  RgbPixels out{*s, std::vector<uint8_t>(w * h * 3)};
  for (size_t y = 0; y < h; ++y) {
    const uint8_t* src = frame.data() + kPixelOffset + (h - 1 - y) * stride;
    uint8_t* dst = out.rgb.data() + y * w * 3;
    for (size_t x = 0; x < w; ++x) {
      dst[3 * x] = src[3 * x + 2];
      dst[3 * x + 1] = src[3 * x + 1];
      dst[3 * x + 2] = src[3 * x];
    }
  }
  return out;
}

bool PutFrameOnView(Control& view, const VideoFrame& frame) {
  if (!BmpFrameSize(frame)) return false;
  // The view gets its own shared copy of the frame bytes. A frame that fails the check leaves the
  // earlier picture in place.
  view.picture = Picture{0, {}, std::make_shared<const std::vector<uint8_t>>(frame)};
  return true;
}

}  // namespace varlemo
