/*
 * Own-turn rules that several input paths share; each works straight on the client's table state
 * and controls, and only PassOpenOffer keeps a flag of its own (ClaimAnswered) between calls.
 */
#include "input/turn_rules.h"

#include "core/tiles.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "platform/int_math.h"
#include "protocol/client_frames.h"

namespace varlemo {
namespace {

constexpr long kFirstClaimButtonLook = 141;
constexpr long kLooksPerButton = 3;
constexpr long kHuButton = 3;
constexpr int16_t kBelowFlowers = 10;

}  // namespace

// Worked cases: handCount 5 gives (5 − 2) mod 3 = 0, due; 4 gives 2, not due; 1 gives −1, not due.
bool DiscardIsDue(const TableState& s) {
  // The remainder keeps the dividend's sign, so a hand of 0 or 1 tiles never owes one.
  return ModKeepSign(s.custom[0].handCount - 2L, 3) == 0;
}

long GreyClaimButtonId(long k) {
  // From hu on, one group of looks is skipped: k = 2 gives 141 + 3·2 = 147, k = 3 gives 141 + 3·4
  // = 153.
  return kFirstClaimButtonLook + kLooksPerButton * (k < kHuButton ? k : k + 1);
}

void ShowGreyClaimButton(Client& client, long k) {
  LoadResPicture(client.pictures, client.ui.Operation(k), GreyClaimButtonId(k));
}

void GreyOutClaimButtons(Client& client) {
  for (long k = 0; k <= 4; ++k) {
    ShowGreyClaimButton(client, k);
    client.ui.Operation(k).Enabled = false;
  }
}

void WithdrawThumbnails(Client& client) {
  TableControls& ui = client.ui;
  for (long i = 0; i <= 4; ++i) {
    ui.Gang(i).Enabled = false;
    ui.Gang(i).Visible = false;
  }
  for (long i = 0; i <= 5; ++i) {
    ui.Chi(i).Enabled = false;
    ui.Chi(i).Visible = false;
  }
}

void StopTurnCountdown(Client& client) {
  Countdowns& c = client.state.countdown;
  c.CountdownSeconds = c.TurnSeconds;
  c.TurnCountdownOn = false;
  client.ui.Number.Visible = false;
  client.ui.Time_Img.Visible = false;
}

void RestartTurnStep(Client& client) {
  client.link.TurnStepTime = static_cast<float>(client.Loop().TimeOfDaySeconds());
}

int16_t OwnLyingFace(int16_t code) {
  if (code < kBelowFlowers) return static_cast<int16_t>(FlowerFace(0, code));
  // The code's second group of four bits holds the suit bits, which BitToIndex turns into a suit
  // index; the low four bits are the rank.
  const auto suitBits = static_cast<uint8_t>(ModKeepSign(IntDiv(code, 16), 16));
  return static_cast<int16_t>(TileFace(0, BitToIndex(suitBits), ModKeepSign(code, 16)));
}

void PassOpenOffer(Client& client) {
  TableState& s = client.state;
  // Setting ClaimAnswered after the send makes a second call send nothing.
  if (s.claim.ClaimAnswered != 0) return;
  SendGameMessage(client, ClaimMessage(s.custom[0].seat, ActPass));
  s.claim.ClaimAnswered = kTrue;
}

}  // namespace varlemo
