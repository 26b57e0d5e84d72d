#pragma once

#include <cstdint>
#include <string>

#include "platform/client_error.h"
#include "protocol/commands.h"
#include "protocol/frame_layout.h"
#include "protocol/msg_info.h"

namespace varlemo {

// The frames and messages the client builds from plain data. The frames go straight on the
// socket; the messages go through the send ring, which adds the session bytes.

// The login frame (command 18): the account name and the credential, one byte per
// character. Throws ClientError for a text that does not fit its field or holds a character
// outside ASCII.
Frame BuildLoginPacket(const std::string& account, const std::string& credential);
// The reconnect frame: the login frame turned into command 28, carrying the session bytes.
Frame BuildReconnectPacket(const Frame& login, const Checked<uint8_t, 0, 1>& sessionBytes);
// The leave frame: command 16 with the own seat bit and nothing else, no session bytes.
Frame BuildLeavePacket(uint8_t ownSeatBit);

// Command 24, sent every five seconds while logged in.
MsgInfo KeepAliveMessage(uint8_t ownSeatBit);
// Command 16 with value(3) = 1: ready for the next hand.
MsgInfo ReadyMessage(uint8_t ownSeatBit);
// Command 8 with the bid in value(1): 1 on the dealer, 0 against, 2 no bid.
MsgInfo SideBetMessage(uint8_t ownSeatBit, int16_t bid);
// Command 7: an answer to a claim offer, the action in value(0) and up to three tiles in
// value(1..3). A pass is ActPass with no tiles.
MsgInfo ClaimMessage(uint8_t ownSeatBit, ActionCode action, int16_t tile1 = 0, int16_t tile2 = 0,
                     int16_t tile3 = 0);
// A tile of a claimed meld as it goes out in a claim: the code with the claim flag.
constexpr int16_t ClaimTileWord(int16_t code) {
  return static_cast<int16_t>((code & TileMask) | TileClaim);
}
// Command 2: the own discard, the tile word in value(3) marked as a discard.
MsgInfo DiscardMessage(uint8_t ownSeatBit, int16_t tile);

}  // namespace varlemo
