#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varlemo {

// Every message, both ways, is one frame of 272 bytes.
constexpr int PacketSize = 272;
using Frame = std::array<uint8_t, PacketSize>;

// Where the fields lie in a frame. A word is two bytes, the high byte first.
namespace frame_layout {
constexpr size_t kCommandHigh = 2;  // high byte of the command number
constexpr size_t kCommand = 3;
constexpr size_t kSpare = 5;
constexpr size_t kSeat = 6;  // a seat bit, or a mask of seats, in the low four bits
constexpr size_t kAux = 7;
constexpr size_t kValues = 8;      // value(0..3): four words
constexpr size_t kPayload = 16;    // texts, names and tile bytes start here
constexpr size_t kDealTiles = 16;  // the twelve tile bytes of a deal
constexpr size_t kRoundWind = 16;  // a hand start's round wind, 1..4
constexpr size_t kName = 16;       // a player's name or ready mark: the account name
constexpr size_t kNameBytes = 16;
constexpr size_t kSession = 260;  // the two session bytes every client frame echoes
// The login frame: the account name and the credential, one byte per character.
constexpr size_t kAccount = 16;
constexpr size_t kAccountBytes = 16;
constexpr size_t kCredential = 32;
constexpr size_t kCredentialBytes = 228;
}  // namespace frame_layout

}  // namespace varlemo
