/*
 * Tells a kong thumbnail's kind by comparing the tile at its slot with tiles two or three places
 * on, so equal concealed tiles must stand side by side.
 */
#include "input/kong_thumbnail.h"

#include "protocol/commands.h"

namespace varlemo {

std::optional<KongKind> ThumbnailKong(const SeatHand& own, long slot, int flags) {
  const long end = own.handStart + own.handCount;
  const int16_t tile = own.mj[slot].value;
  if ((flags & ActJiaGang) != 0) {
    const long neighbour = slot + 1 < end ? slot + 1 : slot - 1;
    if (tile != own.mj[neighbour].value) return KongKind::Added;
  }
  // Only the first and fourth tiles are compared.
  if (slot + 3 < end && (flags & ActAnGang) != 0 && tile == own.mj[slot + 3].value)
    return KongKind::Concealed;
  if (slot + 2 < end && (flags & ActMingGang) != 0 && tile == own.mj[slot + 2].value)
    return KongKind::Exposed;
  if ((flags & ActJiaGang) != 0) return KongKind::Added;
  return std::nullopt;
}

}  // namespace varlemo
