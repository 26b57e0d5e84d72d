#pragma once

#include <cstdint>
#include <string>

#include "protocol/player_profile.h"

namespace varlemo {

// One player's information record: what the player-information command says of the player,
// and the voice and show-hand settings that the table keeps beside it.
struct PlayerInfo : PlayerProfile {
  uint8_t voiceSex = 0;  // 3 for a male player, else 2
  int16_t showHand = 0;
  bool operator==(const PlayerInfo&) const = default;
};

// Empties what the record says of the player, from the nickname to the lose count; the
// account name, name tag, voice set, show-hand setting and id stay.
inline void ClearPlayerDetails(PlayerInfo& info) {
  info.nickname.clear();
  info.avatar.clear();
  info.location.clear();
  info.level.clear();
  info.sex = 0;
  info.points = info.credit = info.coins = 0;
  info.spare1 = info.spare2 = info.spare3 = info.spare4 = 0;
  info.loginCount = info.dropCount = info.winCount = info.loseCount = 0;
}

}  // namespace varlemo
