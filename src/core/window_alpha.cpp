/*
 * Sets a window's constant alpha within 0..255, switches always-on-top on and off, and makes
 * dialogs translucent on one system version only.
 */
#include "core/window_alpha.h"

namespace varlemo {
namespace {
constexpr int kNtPlatform = 2;
constexpr int kTranslucentMajor = 5;
constexpr int16_t kDialogAlpha = 200;
}  // namespace

bool SetWindowAlpha(Form& window, int16_t alpha) {
  if (alpha < 0 || alpha > 255) return false;
  window.alpha = alpha;
  return true;
}

void SetTopMost(Form& window, int16_t topMost) {
  window.SetTopMost(topMost == -1);
}

void MakeDialogTranslucent(const Platform& platform, Form& window) {
  const SystemVersion version = platform.Version();
  // Both values must match, so platform 2 with major 6 stays opaque.
  if (version.platformId == kNtPlatform && version.major == kTranslucentMajor)
    SetWindowAlpha(window, kDialogAlpha);
}

}  // namespace varlemo
