// Which kong a kong thumbnail's hand slot stands for.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "input/kong_thumbnail.h"

namespace varlemo {
namespace {

// Puts the tiles in consecutive slots from handStart as hand cards with picture 0 and sets
// handCount to their number; every other slot keeps what a default SeatHand holds.
SeatHand HandOf(long handStart, const std::vector<int16_t>& tiles) {
  SeatHand own;
  own.handStart = static_cast<int16_t>(handStart);
  own.handCount = static_cast<int16_t>(tiles.size());
  for (size_t k = 0; k < tiles.size(); ++k)
    own.mj[handStart + static_cast<long>(k)] = MjCard{TypHand, tiles[k], 0};
  return own;
}

TEST(ThumbnailKong, DecisionTable) {
  // Each case gives the offered flags, the slot where the hand starts, its tiles, the slot the
  // thumbnail stands for, and the kong kind expected, or none when nothing fits.
  struct Case {
    const char* name;
    int flags;
    long handStart;
    std::vector<int16_t> hand;
    long slot;
    std::optional<KongKind> kind;
  };
  // Thirteen tiles from slot 8 end at slot 8 + 12 = 20, so the lone 0x25 lies in the last slot
  // with 0x43 before it.
  const std::vector<int16_t> twelveThenFive = {0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
                                               0x88, 0x89, 0x41, 0x42, 0x43, 0x25};
  const Case cases[] = {
      {"a tile unlike its neighbour is laid aside",
       0x40,
       4,
       {0x25, 0x26, 0x27},
       4,
       KongKind::Added},
      // Slot 20 is the record's last: the neighbour is the tile before it.
      {"the last slot looks left", 0x40, 8, twelveThenFive, 20, KongKind::Added},
      {"four equal tiles with 0x60",
       0x60,
       4,
       {0x47, 0x47, 0x47, 0x47, 0x11},
       4,
       KongKind::Concealed},
      {"four equal tiles ending the hand",
       0x20,
       4,
       {0x11, 0x47, 0x47, 0x47, 0x47},
       5,
       KongKind::Concealed},
      {"three equal tiles with 0x50", 0x50, 4, {0x47, 0x47, 0x47, 0x11}, 4, KongKind::Exposed},
      {"four equal tiles when only the exposed kong is offered",
       0x10,
       4,
       {0x47, 0x47, 0x47, 0x47},
       4,
       KongKind::Exposed},
      {"a tile like its neighbour that fits no kong is laid aside",
       0x40,
       4,
       {0x25, 0x25, 0x11, 0x12},
       4,
       KongKind::Added},
      {"nothing fits without 0x40", 0x30, 4, {0x47, 0x47, 0x11, 0x12}, 4, std::nullopt},
      {"three equal tiles are no concealed kong",
       0x20,
       4,
       {0x47, 0x47, 0x47, 0x11},
       4,
       std::nullopt},
  };
  // A case expecting no kong passes only when ThumbnailKong also returns an empty optional.
  for (const Case& c : cases)
    EXPECT_EQ(ThumbnailKong(HandOf(c.handStart, c.hand), c.slot, c.flags), c.kind) << c.name;
}

}  // namespace
}  // namespace varlemo
