#include "play/bubble_timer.h"

#include "core/ignore_errors.h"
#include "link/client.h"

namespace varlemo {
namespace {

constexpr int32_t kBubbleTicks = 40;  // 2 s

}  // namespace

void BubbleStep(Client& client) {
  LinkState& link = client.link;
  TableState& s = client.state;
  if (link.BubbleTicks >= kBubbleTicks && s.claim.BubbleShown != 0) {
    Platform& p = client.platform;
    IgnoreErrors(p, "bubble", [&] { client.ui.Speak(s.claim.BubblePos).Visible = false; });
    IgnoreErrors(p, "bubble", [&] { client.ui.tsSpeak(s.claim.BubblePos).Visible = false; });
    client.ui.Words.Visible = false;
    link.BubbleTicks = 0;
  }
  if (link.BubbleTicks >= kBubbleTicks) link.BubbleTicks = 0;
}

void CountBubbleTick(Client& client) {
  ++client.link.BubbleTicks;  // the step sets it back at kBubbleTicks
}

}  // namespace varlemo
