#pragma once

#include <cstdint>

#include "link/client.h"
#include "play/claim_tiles.h"

namespace varlemo {

// The result steps of a claim announcement for the claimer at relative position v: the
// seat's record is brought up to date and the meld laid out, the own seat's by its own
// layouts, the other seats' by the meld geometry (play/meld_geometry.h). ShowClaim runs
// them with the lying sizes of every view in TileWidth and TileHeight; a failure inside
// ends the program.

// The records of another seat's chi or peng: the first two concealed slots and the claimed
// discard's image make the next meld group (only a peng records its kind and tiles, so that a
// later tile can be added to it), the third concealed tile moves to the end of the row, and
// the counters move on past the meld (meldPos is left to the caller).
void TakeChiPengSlots(SeatHand& seat, int16_t action, const ClaimTiles& tiles,
                      int16_t discardImage);

// Chi and peng: the claimed discard and two concealed tiles make the seat's next meld.
void ChiPengResult(Client& client, long v, int16_t action, const ClaimTiles& tiles);
// Exposed and concealed kongs: three tiles make the next meld with the fourth over their
// middle; the next draw comes from the wall tail.
void KongResult(Client& client, long v, int16_t action, const ClaimTiles& tiles);
// A single tile laid out: added to a peng, or a red dragon or the wild tile laid aside.
void SingleKongResult(Client& client, long v, const ClaimTiles& tiles);

}  // namespace varlemo
