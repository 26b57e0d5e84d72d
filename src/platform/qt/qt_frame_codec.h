#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/video_frame.h"

namespace varlemo::qt {

// Frames between the client's BMP form and pictures: JPEG on the relay, QImage on screen.

constexpr int kWireJpegQuality = 75;

// The picture of a BMP frame; a null image for anything else.
QImage ImageOfFrame(const VideoFrame& frame);
// The BMP frame of a picture of at most 640 x 480; throws ClientError for a larger one.
VideoFrame FrameOfImage(const QImage& image);
// JPEG bytes of a picture.
std::vector<uint8_t> EncodeJpeg(const QImage& image, int quality = kWireJpegQuality);
// The JPEG of a BMP frame; nothing for anything that is not a BMP frame.
std::optional<std::vector<uint8_t>> FrameToJpeg(const VideoFrame& frame);
// A peer's JPEG as a BMP frame. Its size is read from its header first and must be at most
// 640 x 480, so that no picture larger than a frame is ever decoded; nothing (and the
// reason) for bytes that are not such a JPEG.
std::optional<VideoFrame> JpegToFrame(const std::vector<uint8_t>& jpeg, std::string* why);

}  // namespace varlemo::qt
