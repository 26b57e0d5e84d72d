#pragma once

#include "core/player_info.h"
#include "protocol/player_profile.h"

namespace varlemo {

// Takes a player's profile into the player's record: every field the profile has is
// replaced; voiceSex and showHand stay.
void TakeProfile(PlayerInfo& record, const PlayerProfile& profile);

}  // namespace varlemo
