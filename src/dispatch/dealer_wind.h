#pragma once

#include <cstdint>
#include <string>

namespace varlemo {

// The wind character the dealer plate shows for the dealer's seat bit: server seat index 0
// 北, 1 西, 2 南, 3 东.
std::string DealerWindName(uint8_t dealerSeatBit);

}  // namespace varlemo
