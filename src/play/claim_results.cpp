#include "play/claim_results.h"

namespace varlemo {

// Not laid out yet: the claimer's record and the table stay as they are.
void ChiPengResult(Client& /*client*/, long /*v*/, int16_t /*action*/,
                   const ClaimTiles& /*tiles*/) {}
void KongResult(Client& /*client*/, long /*v*/, int16_t /*action*/, const ClaimTiles& /*tiles*/) {}
void SingleKongResult(Client& /*client*/, long /*v*/, const ClaimTiles& /*tiles*/) {}

}  // namespace varlemo
