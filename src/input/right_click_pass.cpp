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
    s.countdown.CountdownSeconds = s.countdown.TurnSeconds;
    s.countdown.TurnCountdownOn = false;
    client.link.TurnStepTime = static_cast<float>(client.Loop().TimeOfDaySeconds());
    client.ui.Number.Visible = false;
    client.ui.Time_Img.Visible = false;
  }
  PassOpenOffer(client);
  for (long k = 0; k <= 4; ++k) {
    ShowGreyClaimButton(client, k);
    client.ui.Operation(k).Enabled = false;
  }
  s.claim.ActionPhase = 1;
}

}  // namespace varlemo
