#include "hand_mode/hand_table.h"

namespace stub::hand {

void HandTable::NewcomerTakesASeat() {
  replaced_ = true;
  const int seat = (client_ + 2) % 4;
  Seat& taken = seats_[static_cast<size_t>(seat)];
  const std::string leaver = Name(seat);
  // The newcomer plays on with the hand the leaver held.
  taken.profile.account = "xin9";
  taken.profile.nickname = "新九";
  taken.profile.avatar = "m6";
  taken.profile.playerId = 1009;
  Send(frames_.PlayerInfo(Bit(seat), taken.profile, false), options_.robotSeconds);
  Note(leaver + " gives the seat to " + Name(seat) + ", a newcomer");
}

}  // namespace stub::hand
