#include "input/own_discard.h"

#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "input/discard_rule.h"
#include "input/lying_face.h"
#include "input/offer_pass.h"
#include "input/turn_countdown.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "play/table_centre.h"
#include "protocol/client_frames.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {
namespace {

// The turn is over: the countdown stops and the claim buttons go grey and away.
void EndTurn(Client& client) {
  TableState& s = client.state;
  s.countdown.TimeoutCount = 0;
  s.claim.ActionPhase = 2;
  s.hand.MustDiscard = kFalse;
  StopTurnCountdown(client);
  PassOpenOffer(client);
  PutAwayClaimButtons(client, client.windows.claimButtons);
}

}  // namespace

void CloseHandUp(Client& client, long slot) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  for (long i = slot; i <= own.handStart + own.handCount - 2L; ++i) {
    own.mj[i] = own.mj[i + 1];
    client.ui.MJ_Image(own.mj[i].ind).Move(own.handX + i * s.hand.TileWidth[0], own.handY);
  }
  SortHandTiles(client, 0, ToInt16(own.handCount - 1L));
  own.handCount = ToInt16(own.handCount - 1L);
}

void DiscardFromHand(Client& client, int16_t image) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  if (s.claim.ChiLockPending != 0) s.claim.HandLocked = kTrue;
  EndTurn(client);

  const int16_t slot = FindOwnHandSlot(client, image);
  const int16_t code = own.mj[slot].value;
  SetOwnLyingTileSize(s);
  ShowTilePicture(client, image, OwnLyingFace(code));
  // The count still holds the tile that is leaving. Without a discard due the tile leaves
  // the hand all the same, and nothing goes to the server.
  if (DiscardIsDue(s)) {
    SendGameMessage(client, DiscardMessage(own.seat, code));
    s.hand.MustDiscard = kFalse;
  }
  s.hand.LastDiscardImage = image;
  s.hand.LastDiscardPos = 0;
  Control& tile = client.ui.MJ_Image(image);
  LayInTableCentre(client, tile, s.hand.TileWidth[0], s.hand.TileHeight[0]);
  tile.SendToBack();

  SetOwnStandingTileSize(s);
  CloseHandUp(client, slot);
}

}  // namespace varlemo
