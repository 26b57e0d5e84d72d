#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace varlemo {

class Control;

// A video frame as the client holds it: a 24-bit uncompressed BMP file the video component
// encoded itself, at most kMaxFrameWidth x kMaxFrameHeight. It can be written to a file as
// it is (a photo) or shown in a view. An empty frame stands for "no picture".
using VideoFrame = std::vector<uint8_t>;

constexpr int kMaxFrameWidth = 640;
constexpr int kMaxFrameHeight = 480;

struct FrameSize {
  int width = 0;
  int height = 0;
  bool operator==(const FrameSize&) const = default;
};

// Pixels as rows of red, green, blue bytes, top row first, without padding.
struct RgbPixels {
  FrameSize size;
  std::vector<uint8_t> rgb;
};

// The BMP frame of the pixels; throws ClientError for a size outside 1..640 x 1..480 or a
// pixel buffer of another length.
VideoFrame EncodeBmpFrame(const RgbPixels& pixels);

// The size of a frame when it is a BMP frame of this form (the headers and the file size
// agree with each other); nothing otherwise.
std::optional<FrameSize> BmpFrameSize(const VideoFrame& frame);

// The pixels of a BMP frame; nothing when BmpFrameSize rejects it.
std::optional<RgbPixels> DecodeBmpFrame(const VideoFrame& frame);

// Gives a view (a Video control) a frame to show. Anything but a BMP frame leaves the view
// showing what it showed; the result says whether the view took the frame.
bool PutFrameOnView(Control& view, const VideoFrame& frame);

}  // namespace varlemo
