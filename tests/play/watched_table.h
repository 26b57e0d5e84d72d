#pragma once

#include "play_table.h"

namespace varlemo::testing {

// A watched table in play: every seat holds thirteen standing backs in slots 4..16 (images
// 20 v + slot), a pair of the 3 of dots first and then East winds; the last discard (image
// 140, the 3 of dots) lies in the opposite seat's river.
struct WatchedTable : PlayTable {
  static constexpr int16_t kDiscardImage = 140;
  static constexpr int16_t kFlipped = 130;

  explicit WatchedTable(float scale = 1.0f) : PlayTable(scale) {
    state().login.WatchMode = -1;
    Hand().FlippedTileImage = kFlipped;
    for (long v = 0; v <= 3; ++v) {
      Seat(v).handCount = 13;
      for (long slot = 4; slot < 17; ++slot)
        Seat(v).mj[slot] = {TypHand, static_cast<int16_t>(slot < 6 ? 0x83 : 0x11),
                            static_cast<int16_t>(20 * v + slot)};
    }
    Hand().LastDiscardTile = 0x83;
    Hand().LastDiscardImage = kDiscardImage;
    Hand().LastDiscardPos = 2;
    Hand().LastDiscardX = 600;
    Hand().LastDiscardY = 200;
  }
  void Restored() { state().seating.TableRestored = -1; }
};

}  // namespace varlemo::testing
