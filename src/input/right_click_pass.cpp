#include "input/right_click_pass.h"

#include "input/discard_rule.h"
#include "input/offer_pass.h"
#include "input/turn_countdown.h"
#include "link/client.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {

void RightClickPass(Client& client) {
  TableState& s = client.state;
  s.claim.ActionPhase = 2;
  HideClaimButtons(client.windows.claimButtons);
  // An offer on another seat's discard ends the turn; on the own draw the discard is still
  // owed and the countdown runs on.
  if (!DiscardIsDue(s)) {
    StopTurnCountdown(client);
    RestartTurnStep(client);
  }
  PassOpenOffer(client);
  GreyOutClaimButtons(client, client.windows.claimButtons);
  s.claim.ActionPhase = 1;
}

}  // namespace varlemo
