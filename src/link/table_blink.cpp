/*
 * Runs two timed table effects from tick counters kept in LinkState. Every 8 ticks, while BlinkOn
 * is set, the last discard toggles its visibility and the chat button switches its look. After 40
 * ticks, a shown speech bubble is hidden. Neither step advances its counter; each step only
 * compares the counter with its limit and resets it.
 */
#include <string>

#include "core/ignore_errors.h"
#include "link/client.h"
#include "link/main_loop_steps.h"

namespace varlemo {
namespace {

constexpr int32_t kBlinkTicks = 8;    // 400 ms
constexpr int32_t kBubbleTicks = 40;  // 2 s

// The last discard blinks a few times after it has moved into a river, then stays shown.
void BlinkLastDiscard(Client& client) {
  TableState& s = client.state;
  Platform& p = client.platform;
  auto& images = client.ui.MJ_Image;
  // While BlinkCount lasts, the tile that blinked on the last step is shown again if it is no
  // longer the last discard, so a superseded discard is not left hidden; then the current one
  // toggles.
  if (s.BlinkCount > 0) {
    --s.BlinkCount;
    IgnoreErrors(p, "blink", [&] {
      if (s.BlinkImage >= 0 && s.BlinkImage != s.LastDiscardImage)
        images(s.BlinkImage).Visible = true;
    });
    IgnoreErrors(p, "blink", [&] {
      if (s.LastDiscardImage >= 0) {
        Control& tile = images(s.LastDiscardImage);
        tile.Visible = !tile.Visible;
      }
    });
    // This is remembered so that the next step can restore the tile if LastDiscardImage has
    // changed meanwhile.
    s.BlinkImage = s.LastDiscardImage;
  } else {
    IgnoreErrors(p, "blink", [&] {
      if (s.LastDiscardImage >= 0) images(s.LastDiscardImage).Visible = true;
    });
  }
}

// After an incoming chat the chat button alternates its normal and hover looks.
void FlashChatButton(Client& client) {
  TableState& s = client.state;
  IgnoreErrors(client.platform, "chat button", [&] {
    int look = 2;  // normal
    if (s.ChatFlashCount > 0) {
      --s.ChatFlashCount;
      // With ChatFlashCount 4, the looks go normal, hover, normal, hover, and then normal for good
      // once the count reaches 0.
      if (s.ChatFlashCount % 2 == 0) look = 3;  // hover
    }
    LoadResPicture(client.pictures, client.ui.AnNiu(1), ResId(client.images.ResButton[look]));
  });
}

}  // namespace

void BlinkStep(Client& client) {
  LinkState& link = client.link;
  if (link.BlinkTicks >= kBlinkTicks && link.BlinkOn) {
    BlinkLastDiscard(client);
    FlashChatButton(client);
    link.BlinkTicks = 0;
  }
  // Without BlinkOn the counter still wraps, so it stays below the limit and no blink fires on a
  // stale count.
  if (link.BlinkTicks >= kBlinkTicks) link.BlinkTicks = 0;
}

void BubbleStep(Client& client) {
  LinkState& link = client.link;
  TableState& s = client.state;
  if (link.BubbleTicks >= kBubbleTicks && s.BubbleShown != 0) {
    Platform& p = client.platform;
    // The bubble and its tail are hidden under separate guards, so an error on one does not keep
    // the other shown.
    IgnoreErrors(p, "bubble", [&] { client.ui.Speak(s.BubblePos).Visible = false; });
    IgnoreErrors(p, "bubble", [&] { client.ui.tsSpeak(s.BubblePos).Visible = false; });
    client.ui.Words.Visible = false;
    link.BubbleTicks = 0;
  }
  if (link.BubbleTicks >= kBubbleTicks) link.BubbleTicks = 0;
}

}  // namespace varlemo
