#include "input/robot_play.h"

#include <string>

#include "core/lobby_exit.h"
#include "core/sound.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "core/voice_file.h"
#include "input/auto_play.h"
#include "input/discard_rule.h"
#include "input/offer_pass.h"
#include "input/own_discard.h"
#include "input/robot_evaluator.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "platform/int_math.h"
#include "play/claim_senders.h"
#include "play/kong_choice.h"
#include "play/seat_voice.h"
#include "play/table_centre.h"
#include "protocol/client_frames.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {
namespace {

enum ClaimButton : long { kChi = 0, kPeng = 1, kKong = 2, kHu = 3 };

constexpr int16_t kOffered = 2;
constexpr int16_t kPengKind = 2;
constexpr long kFullVolume = 3000;

// The claim buttons go grey, away and off, and so do the option thumbnails.
void ClearClaimButtons(Client& client) {
  GreyOutClaimButtons(client, client.windows.claimButtons);
  HideClaimButtons(client.windows.claimButtons);
  WithdrawThumbnails(client.windows.claimButtons);
}

// The own spoken claim, while sound is on.
void SpeakOwnClaim(Client& client, const char* tail) {
  if (client.sound.SoundOn == 0) return;
  PlayWave(client, SeatVoiceFile(client, 0, tail), 0);
  SetWaveVolume(client, kFullVolume);
}

// A 胡 on another seat's discard: the discard stands at the end of the own hand line.
void JoinDiscardToHand(Client& client) {
  TableState& s = client.state;
  const SeatHand& own = s.custom[0];
  const int16_t tile = s.hand.LastDiscardTile;
  Control& picture = client.ui.MJ_Image(s.hand.LastDiscardImage);
  const Control& last = client.ui.MJ_Image(own.mj[own.handStart + own.handCount - 1L].ind);
  picture.Move(last.Left + s.hand.TileWidth[0], own.handY, s.hand.TileWidth[0],
               s.hand.TileHeight[0]);
  ShowTilePicture(client, s.hand.LastDiscardImage,
                  ToInt16(TileFace(0, SuitIndexOf(tile), ModKeepSign(tile, 16))));
}

void TakeHu(Client& client) {
  TableState& s = client.state;
  SpeakOwnClaim(client, kTailHu);
  SetOwnStandingTileSize(s);
  if (!DiscardIsDue(s)) JoinDiscardToHand(client);
  SendHu(client);
}

// Whether a kong is worth taking and there is one to send. Laying aside the wild tile as the
// only option, or a hand the evaluator finds too weak, declines it.
bool WantsKong(Client& client, HandEvaluator& ai) {
  TableState& s = client.state;
  if (FindGangOptions(client) != kFalse || !ai.ShouldGang()) return false;
  // Four equal tiles are found only side by side.
  if ((s.claim.ClaimFlags & ActAnGang) != 0) SortHandTiles(client, 0, s.custom[0].handCount);
  // A red dragon laid aside is found by the search above but sent by no kong: without an
  // option of its own the offer stays open for the other answers.
  return CountGangOptions(client) > 0;
}

// The one answer to the offer; true when a claim was taken (a pass is none).
bool AnswerOffer(Client& client, HandEvaluator& ai) {
  TableState& s = client.state;
  ClaimOffer& offer = s.claim;
  const auto tile = [&] { return ToByte(s.hand.LastDiscardTile); };
  const auto open = [&](long button) {
    return offer.ClaimOffered[button] == kOffered && offer.ClaimAnswered == 0;
  };
  if (open(kHu)) {
    offer.ClaimAnswered = kTrue;
    TakeHu(client);
    return true;
  }
  if (open(kKong) && WantsKong(client, ai)) {
    offer.ClaimAnswered = kTrue;
    ChooseGang(client);  // the turn has timed out: it sends the first option
    return true;
  }
  if (open(kPeng) && ai.ShouldClaim(kPengKind, tile())) {
    offer.ClaimAnswered = kTrue;
    SpeakOwnClaim(client, kTailPeng);
    SendPeng(client, ai.ClaimPartner1);
    return true;
  }
  if (open(kChi) && ai.ShouldClaim(HandEvaluator::kChi, tile())) {
    offer.ClaimAnswered = kTrue;
    SpeakOwnClaim(client, kTailChi);
    offer.ChiOptions[0] = ai.ClaimPartner1;
    offer.ChiOptions[1] = ai.ClaimPartner2;
    SendChi(client, ai.ClaimPartner1, ai.ClaimPartner2);
    return true;
  }
  PassOpenOffer(client);
  return false;
}

void DiscardChosenTile(Client& client, HandEvaluator& ai) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  const long slot = RobotDiscardSlot(own, ai.ChooseDiscard());
  const int16_t tile = static_cast<int16_t>(own.mj[slot].value & 0xFF);
  s.hand.LastDiscardImage = own.mj[slot].ind;
  SendGameMessage(client, DiscardMessage(own.seat, tile));
  s.hand.LastDiscardPos = 0;
  SetOwnLyingTileSize(s);
  ShowTilePicture(client, s.hand.LastDiscardImage,
                  ToInt16(TileFace(0, SuitIndexOf(tile), ModKeepSign(tile, 16))));
  Control& picture = client.ui.MJ_Image(s.hand.LastDiscardImage);
  LayInTableCentre(client, picture, s.hand.TileWidth[0], s.hand.TileHeight[0]);
  picture.SendToBack();
  SetOwnStandingTileSize(s);
  CloseHandUp(client, slot);
}

}  // namespace

long RobotDiscardSlot(const SeatHand& own, int16_t tile) {
  const long last = own.handStart + own.handCount - 1L;
  for (long k = own.handStart; k <= last; ++k)
    if ((own.mj[k].value & 0xFF) == tile) return k;
  return last;
}

void AutoPlay(Client& client) {
  try {
    TableState& s = client.state;
    ClearClaimButtons(client);
    HandEvaluator ai(s.custom[0], s.robot.SeenCount);
    const bool claimed = AnswerOffer(client, ai);
    if (DiscardIsDue(s) && !claimed) DiscardChosenTile(client, ai);
    if (s.claim.ChiLockPending != 0) s.claim.HandLocked = kTrue;
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("AutoPlay: ") + e.what());
  }
}

void PlayTimedOutTurn(Client& client) {
  const TableState& s = client.state;
  if (s.robot.RobotMode != 0 && s.claim.HandLocked == 0)
    AutoPlay(client);
  else
    AutoPassAndDiscard(client);
}

}  // namespace varlemo
