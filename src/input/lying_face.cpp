/*
 * Turns an own lying tile's code into a face: flower codes use FlowerFace, and other codes are
 * split into suit bits, (code / 16) mod 16, and rank, code mod 16.
 */
#include "input/lying_face.h"

#include "core/tile_geometry.h"
#include "core/tiles.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr int16_t kBelowFlowers = 10;

}  // namespace

int16_t OwnLyingFace(int16_t code) {
  if (code < kBelowFlowers) return static_cast<int16_t>(FlowerFace(0, code));
  const auto suitBits = static_cast<uint8_t>(ModKeepSign(IntDiv(code, 16), 16));
  return static_cast<int16_t>(TileFace(0, BitToIndex(suitBits), ModKeepSign(code, 16)));
}

}  // namespace varlemo
