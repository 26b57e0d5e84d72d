#include "hand_mode/hand_table.h"

namespace stub::hand {

std::string HandTable::OnLeave() {
  Note("the client left the table");
  if (rejoinsTaken_ >= options_.rejoins) return "";
  ++rejoinsTaken_;
  // The hand is given up: nothing more goes out on this connection, and the next one must
  // open with the login, which seats the client anew.
  outbox_.clear();
  awaiting_ = Awaiting::Login;
  awaitingRejoin_ = true;
  context_.seated = false;
  offerMask_ = 0;
  Note("the stand-in waits for the client to join again");
  return "";
}

}  // namespace stub::hand
