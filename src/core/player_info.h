#pragma once

#include <cstdint>
#include <string>

namespace varlemo {

// One player's information record, filled from the player-information command.
struct PlayerInfo {
  std::string nickname;
  std::string avatar;
  uint8_t sex = 0;  // non-zero: male
  std::string location;
  double points = 0;
  double credit = 0;
  double coins = 0;
  double spare1 = 0;
  std::string level;
  double spare2 = 0;
  double spare3 = 0;
  double spare4 = 0;
  int32_t loginCount = 0;
  int32_t dropCount = 0;
  int32_t winCount = 0;
  int32_t loseCount = 0;
  std::string userName;
  std::string nameTag;
  std::string voiceLang;  // "00" standard speech, "27" the dialect voice set
  std::string voiceNo;    // "10", "20" or "30"
  uint8_t voiceSex = 0;   // 3 for a male player, else 2
  int16_t showHand = 0;
  double playerId = 0;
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
