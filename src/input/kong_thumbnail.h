#pragma once

#include <cstdint>
#include <optional>

#include "core/seat_hand.h"
#include "play/kong_choice.h"

namespace varlemo {

// Which kong a kong thumbnail stands for, decided from the own concealed tiles as they stand
// and the offered kongs in `flags`, for the thumbnail's hand slot `slot`:
// - with a single tile to lay aside offered (0x40), a tile that differs from its neighbour (the
//   next concealed tile, or the one before it for the last) is laid aside;
// - else four equal tiles from the slot make a concealed kong (0x20),
// - else three equal tiles from the slot an exposed kong (0x10);
// - a tile that fits none of them while 0x40 is offered is laid aside all the same, so that
//   the player's choice is always answered.
// Nothing when no kind fits. Slots outside the seat record throw.
std::optional<KongKind> ThumbnailKong(const SeatHand& own, long slot, int flags);

}  // namespace varlemo
