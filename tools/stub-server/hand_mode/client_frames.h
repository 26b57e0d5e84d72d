#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "hand_mode/tiles.h"
#include "protocol/frame_layout.h"

namespace stub::hand {

// A frame from the client, read and checked for the form every frame of its kind has.
struct ClientMove {
  enum class Kind { Login, KeepAlive, Chat, Ready, Leave, SideBet, Claim, Discard, Reconnect } kind;
  std::string account;          // Login, Reconnect
  std::string text;             // Chat, as it came (GBK)
  int value = 0;                // SideBet: the bid; Claim: the action
  std::array<Tile, 3> tiles{};  // Claim: value(1..3); Discard: the tile in tiles[0]
};

// What the checks know of the run: the client's seat bit once the seats are given, and the
// session bytes the stand-in sends.
struct FrameContext {
  uint8_t seatBit = 0;
  bool seated = false;
  std::array<uint8_t, 2> session{};
};

// Reads one frame. A frame the client could never build (a command it does not send,
// bytes outside the fields of its command, a wrong seat or session, a value out of range)
// gives a description of what is wrong instead.
std::variant<ClientMove, std::string> ReadClientFrame(const varlemo::Frame& frame,
                                                      const FrameContext& context);

std::string KindName(ClientMove::Kind kind);

}  // namespace stub::hand
