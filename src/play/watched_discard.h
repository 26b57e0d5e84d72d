#pragma once

#include <cstdint>

#include "link/client.h"

namespace varlemo {

// The watching twin of ShowDiscard: a discard on a watched table, with the image of the
// discard before it. Nothing is shown yet while watching.
void ShowDiscardWatched(Client& client, uint8_t seat, int16_t tile, int16_t lastDiscardImage);

}  // namespace varlemo
