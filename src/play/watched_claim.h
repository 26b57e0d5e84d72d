#pragma once

#include <cstdint>

#include "link/client.h"
#include "play/claim_tiles.h"

namespace varlemo {

// The watching twin of ShowClaim: a claim, kong or hu on a watched table. Nothing is shown
// yet while watching.
void ShowClaimWatched(Client& client, int16_t action, uint8_t seat, const ClaimTiles& tiles);

}  // namespace varlemo
