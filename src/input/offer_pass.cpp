/*
 * Sends the own seat's pass at most once per offer: ClaimAnswered guards it, and the other answers
 * set the same flag.
 */
#include "input/offer_pass.h"

#include "link/client.h"
#include "link/packet_codec.h"
#include "platform/int_math.h"
#include "protocol/client_frames.h"

namespace varlemo {

void PassOpenOffer(Client& client) {
  TableState& s = client.state;
  if (s.claim.ClaimAnswered != 0) return;
  SendGameMessage(client, ClaimMessage(s.custom[0].seat, ActPass));
  s.claim.ClaimAnswered = kTrue;
}

}  // namespace varlemo
