#include "input/hand_steps.h"
#include "input/turn_rules.h"
#include "link/client.h"

namespace varlemo {

void RightClickPass(Client& client) {
  TableState& s = client.state;
  s.claim.ActionPhase = 2;
  for (long k = 0; k <= 4; ++k) client.ui.Operation(k).Visible = false;
  // An offer on another seat's discard ends the turn; on the own draw the discard is still
  // owed and the countdown runs on.
  if (!DiscardIsDue(s)) {
    StopTurnCountdown(client);
    RestartTurnStep(client);
  }
  PassOpenOffer(client);
  GreyOutClaimButtons(client);
  s.claim.ActionPhase = 1;
}

}  // namespace varlemo
