#include "core/countdown_plate.h"
#include "core/picture_store.h"
#include "core/seat_bubbles.h"
#include "core/sound.h"
#include "core/tiles.h"
#include "dispatch/server_handlers.h"
#include "input/auto_play.h"
#include "input/discard_rule.h"
#include "input/turn_countdown.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "play/claim_announcement.h"
#include "play/discard_display.h"
#include "play/watched_claim.h"
#include "play/watched_discard.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {
namespace {

constexpr int16_t kSpeechMark = 3;
constexpr int16_t kOffered = 2;
constexpr long kChiButton = 0;

// The claim button of each bit of an offer (bit 1 has none) and its offered look in
// ResOperation: 过 16, 吃 1, 碰 4, 杠 7 (three bits share it), 胡 13.
struct OfferedButton {
  long button;
  long look;
};
constexpr OfferedButton kNoButton{-1, -1};
constexpr OfferedButton kOfferBits[8] = {{4, 16}, kNoButton, {0, 1}, {1, 4},
                                         {2, 7},  {2, 7},    {2, 7}, {3, 13}};
constexpr int16_t kKongBits = ActMingGang | ActAnGang | ActJiaGang;

// A tile seen face up on the table: its cell of SeenCount by suit index and rank.
void CountSeen(TableState& s, int16_t tile, int16_t times) {
  const long suit = BitToIndex(static_cast<uint8_t>(TileSuitBits(tile)));
  int16_t& cell = s.robot.SeenCount(suit, TileRank(tile));
  cell = ToInt16(cell + long{times});
}

// The speech mark of a discard beside the discarder's avatar, in place of his bubble and its
// word; the main loop's bubble timer takes it away.
void ShowSpeechMark(Client& client, long pos) {
  TableControls& ui = client.ui;
  Control& mark = ui.tsSpeak(pos - 1);
  PlaceBesideSeat(client, mark, pos, kSpeechMarkRightLeft);
  LoadResPicture(client.pictures, mark, ResId(client.images.ResSpeak[pos - 1]));
  HideBubble(client, pos);
  mark.BringToFront();
  mark.Visible = true;
  client.state.claim.BubbleShown = kTrue;
  client.state.claim.BubbleTicks = 0;
  client.state.claim.BubblePos = static_cast<int16_t>(pos - 1);
}

// The own seat's offer: the offered buttons enabled in their offered look, a discard due on
// 3n + 2 tiles, and, while the own hand holds tiles, the buttons shown and the turn timed.
void OpenOffer(Client& client, int16_t offer) {
  TableState& s = client.state;
  ClaimOffer& claim = s.claim;
  const int16_t mask = static_cast<int16_t>(offer & 255);
  claim.ClaimAnswered = kFalse;
  claim.ActionPhase = 0;
  claim.ClaimOffered.Fill(0);
  for (long bit = 0; bit <= 7; ++bit) {
    const OfferedButton offered = kOfferBits[bit];
    if ((mask & (1 << bit)) == 0 || offered.button < 0) continue;
    OfferClaimButton(client, client.windows.claimButtons, offered.button, offered.look);
    claim.ClaimOffered[offered.button] = kOffered;
    if ((1 << bit) & kKongBits) claim.ClaimFlags = offer;
  }
  const bool holdsTiles = s.custom[0].handCount >= 1;
  if (holdsTiles) {
    // The chi button shows only when chi is offered; the others always.
    const long first = claim.ClaimOffered[kChiButton] == kOffered ? 0 : 1;
    ShowClaimButtons(client.windows.claimButtons, first);
  }
  if (DiscardIsDue(s)) s.hand.MustDiscard = kTrue;
  if (holdsTiles) {
    ShowCountdownPlate(client, s.countdown.TurnSeconds);
    s.countdown.TurnCountdownOn = true;
    RestartTurnStep(client);
  }
}

// With the robot on, the tiles a claim shows face up count as seen.
void CountClaimSeen(TableState& s, int16_t action, const ClaimTiles& tiles) {
  switch (action) {
    case ActChi:
    case ActPeng:
      CountSeen(s, tiles[0], 1);
      CountSeen(s, tiles[1], 1);
      break;
    case ActMingGang:
      CountSeen(s, tiles[2], 3);
      break;
    case ActJiaGang:
      CountSeen(s, tiles[2], 1);
      break;
    default:
      break;
  }
}

}  // namespace

void OnDiscard(Client& client, const incoming::Discard& discard) {
  TableState& s = client.state;
  const int16_t tile = discard.tile;
  if (client.sound.SoundOn != 0) PlayWave(client, client.sound.SoundFiles[SndDiscard], 0);
  if (s.login.WatchMode == kTrue) {
    ShowDiscardWatched(client, discard.seat, tile, s.hand.LastDiscardImage);
    return;
  }
  ShowDiscard(client, discard.seat, tile);
  // Honours are not counted among the tiles seen.
  if (BitToIndex(static_cast<uint8_t>(TileSuitBits(tile))) > 0) CountSeen(s, tile, 1);
  const long pos = RelPosOf(s.custom[0].seat, discard.seat);
  if (discard.mark == kSpeechMark && pos != 0) ShowSpeechMark(client, pos);
}

void OnClaimOptions(Client& client, const incoming::ClaimOptions& options) {
  TableState& s = client.state;
  if (options.seat == (s.custom[0].seat & 15)) OpenOffer(client, options.offer);
  // After the own chi every offer, to any seat, is answered at once.
  if (s.claim.HandLocked != 0) {
    AutoPassAndDiscard(client);
    s.hand.MustDiscard = kFalse;
    s.countdown.TurnCountdownOn = false;
    client.ui.Time_Img.Visible = false;
    client.ui.Number.Visible = false;
  }
}

void OnClaim(Client& client, const incoming::Claim& claim) {
  TableState& s = client.state;
  const ClaimTiles tiles{claim.tiles[0], claim.tiles[1], claim.tiles[2]};
  if (s.login.WatchMode == kTrue) {
    ShowClaimWatched(client, claim.action, claim.seat, tiles);
    return;
  }
  if (s.robot.RobotMode != 0) CountClaimSeen(s, claim.action, tiles);
  ShowClaim(client, claim.action, claim.seat, tiles);
}

}  // namespace varlemo
