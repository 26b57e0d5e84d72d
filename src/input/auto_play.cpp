#include "input/auto_play.h"

#include <string>

#include "core/lobby_exit.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "input/discard_rule.h"
#include "input/offer_pass.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "platform/int_math.h"
#include "play/table_centre.h"
#include "protocol/client_frames.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {
namespace {

// The claim buttons go grey and away (their enabled state stays), the option thumbnails
// away and off.
void WithdrawClaimButtons(Client& client) {
  for (long i = 0; i <= 4; ++i) {
    ShowGreyClaimButton(client, client.windows.claimButtons, i);
    HideClaimButton(client.windows.claimButtons, i);
  }
  WithdrawThumbnails(client.windows.claimButtons);
}

// The tile in the last concealed slot (where a draw puts the drawn tile) goes face up to the
// middle of the table; the rest of the hand stays as it is.
void DiscardLastTile(Client& client) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  s.hand.MustDiscard = kFalse;
  SetOwnLyingTileSize(s);
  const MjCard& last = own.mj[own.handStart + own.handCount - 1L];
  const int16_t tile = last.value;
  SendGameMessage(client, DiscardMessage(own.seat, tile));
  s.hand.LastDiscardImage = last.ind;
  s.hand.LastDiscardPos = 0;
  const auto suitBits = static_cast<uint8_t>(ModKeepSign(IntDiv(tile, 16), 16));
  ShowTilePicture(client, s.hand.LastDiscardImage,
                  ToInt16(BitToIndex(suitBits) * 9L + ModKeepSign(tile, 16) - 1));
  Control& picture = client.ui.MJ_Image(s.hand.LastDiscardImage);
  LayInTableCentre(client, picture, s.hand.TileWidth[0], s.hand.TileHeight[0]);
  picture.SendToBack();
  picture.Visible = true;
  own.handCount = ToInt16(own.handCount - 1L);
}

}  // namespace

void AutoPassAndDiscard(Client& client) {
  try {
    TableState& s = client.state;
    WithdrawClaimButtons(client);
    PassOpenOffer(client);
    if (DiscardIsDue(s)) DiscardLastTile(client);
    // The hand locks after the own chi whether or not a tile went out.
    if (s.claim.ChiLockPending != 0) s.claim.HandLocked = kTrue;
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("AutoPassAndDiscard: ") + e.what());
  }
}

}  // namespace varlemo
