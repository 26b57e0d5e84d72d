#include "play/watched_discard.h"

namespace varlemo {

void ShowDiscardWatched(Client& /*client*/, uint8_t /*seat*/, int16_t /*tile*/,
                        int16_t /*lastDiscardImage*/) {}

}  // namespace varlemo
