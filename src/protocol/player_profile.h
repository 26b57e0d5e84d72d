#pragma once

#include <cstdint>
#include <string>

#include "protocol/frame_layout.h"

namespace varlemo {

// What a player-information frame says of the player.
struct PlayerProfile {
  std::string nickname;
  std::string avatar;  // "m1" when the frame names none
  uint8_t sex = 0;     // non-zero: male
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
  double playerId = 0;
  bool operator==(const PlayerProfile&) const = default;
};

// Decodes the profile of a player-information frame, field by field in a fixed order; the
// ready flag is not part of it. A counter whose top byte is 0x80 or more does not fit: it
// throws ClientError.
PlayerProfile DecodePlayerProfile(const Frame& frame);

}  // namespace varlemo
