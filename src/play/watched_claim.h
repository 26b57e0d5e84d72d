#pragma once

#include <cstdint>

#include "link/client.h"
#include "play/claim_tiles.h"

namespace varlemo {

// The watching twin of ShowClaim: a claim, kong or hu on a watched table. Once the table
// has been restored, another seat's claim is announced first: its plain bubble beside the
// seat with the claim's word over it and nothing else, spoken in the player's voice, held
// for two seconds while the window blocks, then hidden; a claim without a word shows no
// bubble. Then the meld is laid out for whichever seat made it, the watched seat included,
// and the first hu of the hand marks the winner on the score board; a side seat's concealed
// column (and after a single tile laid out, its laid-aside piles) is stacked again. A
// failure brings the lobby back and ends the program.
void ShowClaimWatched(Client& client, int16_t action, uint8_t seat, const ClaimTiles& tiles);

}  // namespace varlemo
