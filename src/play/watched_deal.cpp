#include "play/watched_deal.h"

namespace varlemo {

void jiepaiWatched(Client& /*client*/, uint8_t /*seat*/, uint8_t /*tileCount*/,
                   const MessageTiles& /*tiles*/) {}

}  // namespace varlemo
