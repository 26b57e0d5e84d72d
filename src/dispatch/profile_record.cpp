/*
 * Overwrites only the PlayerProfile base part of a PlayerInfo record.
 */
#include "dispatch/profile_record.h"

namespace varlemo {

void TakeProfile(PlayerInfo& record, const PlayerProfile& profile) {
  static_cast<PlayerProfile&>(record) = profile;
}

}  // namespace varlemo
