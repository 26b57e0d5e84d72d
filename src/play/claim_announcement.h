#pragma once

#include <cstdint>

#include "link/client.h"
#include "play/claim_tiles.h"

namespace varlemo {

// Shows a claim the server announced: `action` (an ActionCode) by the seat with SeatBit
// `seat`, with its tiles. Another seat's claim is announced first: its bubble beside the
// seat with the claim's word and nothing else (a red dragon or the wild tile laid aside has
// its word laid over the plain bubble and is not spoken; a claim without a word shows no
// bubble), the discard sound and then the claim in the player's voice; only the claimer's
// bubble stays, and the main loop hides it after two seconds. Then the result step of the
// action brings the claimer's record and the table up to date, for the own seat too, and a
// side seat's concealed row is restacked.
//
// A failure while the bubble is placed brings the lobby back and ends the program; failures
// while it is shown and the claim spoken are skipped; a failure in the result ends the
// program at once.
void ShowClaim(Client& client, int16_t action, uint8_t seat, const ClaimTiles& tiles);

}  // namespace varlemo
