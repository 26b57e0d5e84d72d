/*
 * Hides the claim bubble and word 40 ticks after they show: CountBubbleTick counts main-loop
 * ticks, and BubbleStep hides a shown bubble at 40 and restarts the count.
 */
#include "play/bubble_timer.h"

#include "core/ignore_errors.h"
#include "link/client.h"

namespace varlemo {
namespace {

constexpr int32_t kBubbleTicks = 40;  // 2 s

}  // namespace

void BubbleStep(Client& client) {
  TableState& s = client.state;
  if (s.claim.BubbleTicks >= kBubbleTicks && s.claim.BubbleShown != 0) {
    Platform& p = client.platform;
    IgnoreErrors(p, "bubble", [&] { client.ui.Speak(s.claim.BubblePos).Visible = false; });
    IgnoreErrors(p, "bubble", [&] { client.ui.tsSpeak(s.claim.BubblePos).Visible = false; });
    client.ui.Words.Visible = false;
    s.claim.BubbleTicks = 0;
  }
  // Without a shown bubble the count still restarts at 40.
  if (s.claim.BubbleTicks >= kBubbleTicks) s.claim.BubbleTicks = 0;
}

void CountBubbleTick(ClaimOffer& claim) {
  ++claim.BubbleTicks;  // the step sets it back at kBubbleTicks
}

}  // namespace varlemo
