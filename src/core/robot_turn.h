#pragma once

#include <cstdint>

namespace varlemo {

// The turn time, in seconds, while the robot plays for the player: the login and the return
// from boss mode both set it.
constexpr int16_t kRobotTurnSeconds = 1;

}  // namespace varlemo
