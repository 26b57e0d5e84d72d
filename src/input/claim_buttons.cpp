#include "input/claim_buttons.h"

#include <initializer_list>

#include "core/lobby_exit.h"
#include "core/sound.h"
#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "core/voice_file.h"
#include "input/discard_rule.h"
#include "input/kong_thumbnail.h"
#include "input/offer_pass.h"
#include "input/turn_countdown.h"
#include "link/client.h"
#include "play/chi_choice.h"
#include "play/claim_senders.h"
#include "play/kong_choice.h"
#include "play/seat_voice.h"
#include "protocol/commands.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {
namespace {

enum ClaimButton : long { kChi = 0, kPeng = 1, kKong = 2, kHu = 3, kPass = 4 };

constexpr int16_t kOffered = 2;
constexpr int16_t kTimedOut = 3;
constexpr long kFullVolume = 3000;

// The own player's spoken claim on the effect buffer, while sound is on.
void SpeakOwnClaim(Client& client, const char* tail) {
  if (client.sound.SoundOn == 0) return;
  PlayWave(client, SeatVoiceFile(client, 0, tail), 0);
}

void AnswerChi(Client& client) {
  TableState& s = client.state;
  s.hand.MustDiscard = kFalse;
  HideClaimButtons(client.windows.claimButtons, kChi);
  if (client.sound.SoundOn != 0) {
    SpeakOwnClaim(client, kTailChi);
    SetWaveVolume(client, kFullVolume);
  }
  ChooseChi(client, s.hand.LastDiscardTile);
}

void AnswerPeng(Client& client) {
  client.state.hand.MustDiscard = kFalse;
  HideClaimButtons(client.windows.claimButtons, -1);
  SpeakOwnClaim(client, kTailPeng);
  SendPeng(client, client.state.hand.LastDiscardTile);
}

// The kong is spoken when it is sent: by a thumbnail, or not at all for a single option.
void AnswerKong(Client& client) {
  TableState& s = client.state;
  s.hand.MustDiscard = kFalse;
  HideClaimButtons(client.windows.claimButtons, kKong);
  // Four equal tiles are only found next to each other.
  if ((s.claim.ClaimFlags & ActAnGang) != 0) SortHandTiles(client, 0, s.custom[0].handCount);
  ChooseGang(client);
}

void AnswerHu(Client& client) {
  client.state.hand.MustDiscard = kFalse;
  SendHu(client);
  SpeakOwnClaim(client, kTailHu);
  HideClaimButtons(client.windows.claimButtons, -1);
}

// A pass on another seat's discard ends the turn; on the own draw the discard is still owed
// and the countdown runs on.
void AnswerPass(Client& client) {
  HideClaimButtons(client.windows.claimButtons, -1);
  if (!DiscardIsDue(client.state)) {
    StopTurnCountdown(client);
    RestartTurnStep(client);
  }
  PassOpenOffer(client);
}

bool ThumbnailCounts(const Client& client) {
  const TableState& s = client.state;
  return s.claim.ActionPhase != kTimedOut && s.login.LoginOK != 0;
}

// The choice is made: the countdown stops where it stands.
void HoldTurnCountdown(Client& client) {
  client.state.countdown.TurnCountdownOn = false;
  RestartTurnStep(client);
}

}  // namespace

void Operation_Click(Client& client, long index) {
  RunUntrapped(client, "Operation_Click", [&] {
    TableState& s = client.state;
    if (s.claim.ClaimOffered[index] != kOffered || s.login.LoginOK == 0 || s.claim.ActionPhase > 0)
      return;
    s.claim.ActionPhase = 2;
    for (long k = kChi; k <= kPass; ++k) s.claim.ClaimOffered[k] = 0;
    if (index != kPass) StopTurnCountdown(client);
    SetOwnStandingTileSize(s);
    s.countdown.TimeoutCount = 0;
    switch (index) {
      case kChi:
        AnswerChi(client);
        break;
      case kPeng:
        AnswerPeng(client);
        break;
      case kKong:
        AnswerKong(client);
        break;
      case kHu:
        AnswerHu(client);
        break;
      default:
        AnswerPass(client);
        break;
    }
    GreyOutClaimButtons(client, client.windows.claimButtons);
    s.claim.ActionPhase = 1;
  });
}

void Chi_Click(Client& client, long index) {
  RunUntrapped(client, "Chi_Click", [&] {
    if (!ThumbnailCounts(client)) return;
    ClaimOffer& claim = client.state.claim;
    HoldTurnCountdown(client);
    // Either thumbnail of an option stands for the same pair.
    const long first = index % 2 == 0 ? index : index - 1;
    const int16_t low = claim.ChiOptions[first];
    const int16_t high = claim.ChiOptions[first + 1];
    claim.ChiOptions[0] = low;
    claim.ChiOptions[1] = high;
    SendChi(client, claim.ChiOptions[0], claim.ChiOptions[1]);
    WithdrawChiThumbnails(client.windows.claimButtons);
    HideClaimButton(client.windows.claimButtons, kChi);
  });
}

void Gang_Click(Client& client, long index) {
  RunUntrapped(client, "Gang_Click", [&] {
    if (!ThumbnailCounts(client)) return;
    TableState& s = client.state;
    HoldTurnCountdown(client);
    WithdrawKongThumbnails(client.windows.claimButtons);
    HideClaimButtons(client.windows.claimButtons, -1);
    const int16_t slot = s.claim.GangOptions[index];
    const int flags = s.claim.ClaimFlags;
    // With a tile to lay aside on offer the kong is spoken before the hand is looked at.
    if ((flags & ActJiaGang) != 0) SpeakOwnClaim(client, kTailKong);
    const std::optional<KongKind> kind = ThumbnailKong(s.custom[0], slot, flags);
    if (!kind) return;
    if (*kind != KongKind::Added) SpeakOwnClaim(client, kTailKong);
    s.claim.GangOptions[0] = slot;
    SendKong(client, *kind, slot);
  });
}

void InstallClaimButtonEvents(Client& client) {
  Client* c = &client;
  InstallClaimButtonClicks(
      client.windows.claimButtons, [c](long k) { Operation_Click(*c, k); },
      [c](long k) { Chi_Click(*c, k); }, [c](long k) { Gang_Click(*c, k); });
}

}  // namespace varlemo
