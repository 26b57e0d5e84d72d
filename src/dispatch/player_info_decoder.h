#pragma once

#include "core/player_info.h"
#include "protocol/frame_layout.h"

namespace varlemo {

// Decodes the player-information payload of one whole frame into the record, field by field
// in a fixed order. Every field of the payload is replaced; voiceSex and showHand stay, and
// the ready flag (byte 208) is not looked at. A counter whose top byte is 0x80 or more does
// not fit: decoding stops there with a ClientError, the fields before it decoded and the
// counters partly.
void ParsePlayerInfo(PlayerInfo& record, const Frame& packet);

}  // namespace varlemo
