#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// The chi button's choice: sorts the own hand and finds the pairs of hand tiles that make a
// run with the tile on offer, each pair lower slot first in ChiOptions, taking the last slot
// of a rank the hand holds twice. One pair is sent at once; two or three are shown as pairs
// of thumbnails with half the turn time to choose; none answers the offer with a pass, as
// the click has already greyed the button and stopped the countdown. Traps no errors.
void ChooseChi(Client& client, int16_t tile);

}  // namespace varlemo
