#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hand_mode/tiles.h"
#include "protocol/frame_layout.h"

namespace stub::hand {

// What the table client sends when its player lets every countdown run out, built with the
// client's own frame builders: the login, the pass on the side bets, a pass on every claim
// offer with the discard of the tile in the last slot when one is due, and the ready once
// the result sheet is up. It keeps its tiles the way the client's slots hold them.
class IdleClient {
 public:
  explicit IdleClient(std::string account) : account_(std::move(account)) {}

  varlemo::Frame Login() const;
  // The frames the client answers one frame of the stand-in with (mostly none).
  std::vector<varlemo::Frame> Take(const varlemo::Frame& frame);

  uint8_t SeatBit() const { return seat_; }
  const std::vector<Tile>& Tiles() const { return tiles_; }
  // Every tile the stand-in showed this client of another seat's hand (there must be none).
  int OthersTilesSeen() const { return othersSeen_; }
  varlemo::Frame Make(int16_t itype, std::initializer_list<int16_t> values) const;

 private:
  void EndOfDeal();

  std::string account_;
  uint8_t seat_ = 0;
  uint8_t dealer_ = 0;
  std::vector<std::string> names_;
  std::vector<Tile> tiles_;
  bool wildKnown_ = false;
  int results_ = 0;
  int othersSeen_ = 0;
  uint8_t session_[2] = {0, 0};
};

}  // namespace stub::hand
