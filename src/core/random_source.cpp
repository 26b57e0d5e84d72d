#include "core/random_source.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace varlemo {

void MersenneRandom::Randomize(double seed) {
  const auto bits = std::bit_cast<uint64_t>(seed);
  engine_.seed(static_cast<std::mt19937::result_type>(bits ^ (bits >> 32)));
}

double MersenneRandom::Rnd() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
}

int RandomBelow(RandomSource& random, int n) {
  // A source that returns 1.0 or more must not reach past the last number.
  return std::clamp(static_cast<int>(random.Rnd() * n), 0, n - 1);
}

}  // namespace varlemo
