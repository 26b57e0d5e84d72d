#pragma once

#include <random>
#include <string>

namespace varlemo::testing {

// An address of 127.0.0.0/8 drawn at random, for a server that must listen on a fixed port
// (the video relay's 8888): tests side by side, of this run or of another, each take one of
// their own. The caller draws another when the one drawn is taken.
inline std::string RandomLoopbackAddress() {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> part(2, 254);
  return "127." + std::to_string(part(random)) + "." + std::to_string(part(random)) + "." +
         std::to_string(part(random));
}

}  // namespace varlemo::testing
