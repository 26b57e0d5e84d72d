#include "play/discard_blink.h"

#include "core/ignore_errors.h"
#include "link/client.h"

namespace varlemo {
namespace {

constexpr int32_t kBlinkTicks = 8;  // 400 ms

// The last discard blinks a few times after it has moved into a river, then stays shown.
void BlinkLastDiscard(Client& client) {
  TableState& s = client.state;
  Platform& p = client.platform;
  auto& images = client.ui.MJ_Image;
  if (s.hand.BlinkCount > 0) {
    --s.hand.BlinkCount;
    IgnoreErrors(p, "blink", [&] {
      if (s.hand.BlinkImage >= 0 && s.hand.BlinkImage != s.hand.LastDiscardImage)
        images(s.hand.BlinkImage).Visible = true;
    });
    IgnoreErrors(p, "blink", [&] {
      if (s.hand.LastDiscardImage >= 0) {
        Control& tile = images(s.hand.LastDiscardImage);
        tile.Visible = !tile.Visible;
      }
    });
    s.hand.BlinkImage = s.hand.LastDiscardImage;
  } else {
    IgnoreErrors(p, "blink", [&] {
      if (s.hand.LastDiscardImage >= 0) images(s.hand.LastDiscardImage).Visible = true;
    });
  }
}

// After an incoming chat the chat button alternates its normal and hover looks.
void FlashChatButton(Client& client) {
  TableState& s = client.state;
  IgnoreErrors(client.platform, "chat button", [&] {
    int look = 2;  // normal
    if (s.chat.ChatFlashCount > 0) {
      --s.chat.ChatFlashCount;
      if (s.chat.ChatFlashCount % 2 == 0) look = 3;  // hover
    }
    LoadResPicture(client.pictures, client.ui.AnNiu(1), ResId(client.images.ResButton[look]));
  });
}

}  // namespace

void BlinkStep(Client& client) {
  HandState& hand = client.state.hand;
  if (hand.BlinkTicks >= kBlinkTicks && hand.BlinkOn) {
    BlinkLastDiscard(client);
    FlashChatButton(client);
    hand.BlinkTicks = 0;
  }
  if (hand.BlinkTicks >= kBlinkTicks) hand.BlinkTicks = 0;
}

void CountBlinkTick(HandState& hand) {
  ++hand.BlinkTicks;  // the step sets it back at kBlinkTicks
}

}  // namespace varlemo
