#include "dispatch/profile_record.h"

namespace varlemo {

void TakeProfile(PlayerInfo& record, const PlayerProfile& profile) {
  record.nickname = profile.nickname;
  record.avatar = profile.avatar;
  record.sex = profile.sex;
  record.location = profile.location;
  record.points = profile.points;
  record.credit = profile.credit;
  record.coins = profile.coins;
  record.spare1 = profile.spare1;
  record.level = profile.level;
  record.spare2 = profile.spare2;
  record.spare3 = profile.spare3;
  record.spare4 = profile.spare4;
  record.loginCount = profile.loginCount;
  record.dropCount = profile.dropCount;
  record.winCount = profile.winCount;
  record.loseCount = profile.loseCount;
  record.userName = profile.userName;
  record.nameTag = profile.nameTag;
  record.voiceLang = profile.voiceLang;
  record.voiceNo = profile.voiceNo;
  record.playerId = profile.playerId;
}

}  // namespace varlemo
