#pragma once

#include <cstdint>

#include "link/client.h"
#include "play/deal.h"

namespace varlemo {

// The watching twin of jiepai: tiles coming into a seat's hand on a watched table (a deal
// batch of six, a draw or a flower's replacement). Nothing is shown yet while watching.
void jiepaiWatched(Client& client, uint8_t seat, uint8_t tileCount, const MessageTiles& tiles);

}  // namespace varlemo
