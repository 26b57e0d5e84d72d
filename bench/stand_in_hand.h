#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/frame_layout.h"

namespace varlemo {

// One whole hand of the stand-in server's hand mode as the client of `account` at server seat
// `seat` receives it: from the login result through the seating, the deal, the play and the
// reveal to the fourth result. The client answers as a player who lets every countdown run
// out (it passes every offer and discards the tile in its last slot).
std::vector<Frame> RecordStandInHand(const std::string& account, uint64_t seed, int seat);

}  // namespace varlemo
