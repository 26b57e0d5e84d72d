#pragma once

#include "platform/video_frame.h"

namespace varlemo {

// A moving test picture for a camera that is not there: colour bars with a bright block
// that slides one step per tick and a strip whose length counts the ticks, so that two
// pictures of different ticks always differ.
RgbPixels DrawTestPattern(FrameSize size, long tick);

}  // namespace varlemo
