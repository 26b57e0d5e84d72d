#pragma once

#include <cstdint>
#include <string>

#include "platform/client_error.h"

namespace varlemo {

// What a tile slot holds.
enum TypCode : int16_t {
  TypNone = 0,
  TypHand = 1,
  TypChi = 2,
  TypPeng = 3,
  TypMingGang = 4,
  TypAnGang = 5,
  TypJiaGang = 6,
};

// One tile slot of a seat: what it holds, the tile code and the tile image showing it.
struct MjCard {
  int16_t typ = TypNone;  // what the slot holds
  int16_t value = 0;      // the tile code
  int16_t ind = 0;        // the MJ_Image showing it
  bool operator==(const MjCard&) const = default;
};

// Everything the table shows of one seat, indexed by relative position.
struct SeatHand {
  std::string userName;
  int32_t score = 0;
  uint8_t seat = 0;
  int16_t dealer = 0;
  int16_t riverX = 0;
  int16_t riverY = 0;
  int16_t riverStartX = 0;
  int16_t riverStartY = 0;
  int16_t handX = 0;
  int16_t handY = 0;
  Checked<MjCard, 0, 20> mj;  // the seat's tile slots
  int16_t meldPos = 0;
  int16_t handStart = 0;
  int16_t handCount = 0;
  int16_t quenzCount = 0;      // wild tiles at the head of the hand
  int16_t redKongCount = 0;    // red dragons laid aside
  int16_t quenzKongCount = 0;  // wild tiles laid aside
  int16_t flowerCount = 0;
  bool operator==(const SeatHand&) const = default;
};

}  // namespace varlemo
