#pragma once

#include <cstdint>

namespace varlemo {

// The picture of a tile lying face up in front of the own seat: a flower (code 1..8) shows
// its flower face, any other code its suit and rank.
int16_t OwnLyingFace(int16_t code);

}  // namespace varlemo
