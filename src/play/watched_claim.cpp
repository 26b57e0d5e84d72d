#include "play/watched_claim.h"

namespace varlemo {

void ShowClaimWatched(Client& /*client*/, int16_t /*action*/, uint8_t /*seat*/,
                      const ClaimTiles& /*tiles*/) {}

}  // namespace varlemo
