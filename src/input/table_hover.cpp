#include "input/table_hover.h"

#include <algorithm>

#include "core/ignore_errors.h"
#include "input/command_buttons.h"
#include "link/client.h"
#include "windows/player_card/player_card.h"

namespace varlemo {
namespace {

constexpr double kRise = 10;  // pixels a tile under the pointer stands up
constexpr long kLastSlot = 20;
constexpr int16_t kNoImage = -1;

void ButtonsBack(Client& client) {
  TableState& s = client.state;
  for (int i = 0; i <= 8; ++i) {
    if (s.buttons.AnNiuHover[i] == 0) continue;
    s.buttons.AnNiuHover[i] = 0;
    IgnoreErrors(client.platform, "button picture", [&] { ShowButtonLook(client, i, false); });
  }
}

// The first risen own tile that the pointer is off goes back down onto the hand line. Only
// slots that exist are looked at, and a slot without a picture is passed over.
void LowerRisenTile(Client& client, double x, double y) {
  const TableState& s = client.state;
  if (s.buttons.AnNiuPressed[2] == 0 || s.login.WatchMode != 0) return;
  const SeatHand& own = s.custom[0];
  const long last = std::min<long>(own.handStart + own.handCount - 1L, kLastSlot);
  for (long i = own.handStart; i <= last; ++i) {
    const int16_t image = own.mj[i].ind;
    if (image == kNoImage) continue;
    Control& tile = client.ui.MJ_Image(image);
    if (tile.Top != own.handY - kRise) continue;
    const bool off = x <= tile.Left || x >= tile.Left + tile.Width || y <= tile.Top ||
                     y >= tile.Top + tile.Height + kRise;
    if (!off) continue;
    tile.Top = own.handY;
    return;
  }
}

}  // namespace

void Pic1_MouseMove(Client& client, double x, double y) {
  Platform& p = client.platform;
  IgnoreErrors(p, "hover reset of the buttons", [&] { ButtonsBack(client); });
  IgnoreErrors(p, "hover reset of the hand", [&] { LowerRisenTile(client, x, y); });
  IgnoreErrors(p, "hover reset of the card", [&] { ClosePlayerCard(client.windows.Information); });
}

void InstallTableHover(Client& client) {
  Client* c = &client;
  client.ui.Pic1.events.mouseMove = [c](MouseButton, int, double x, double y) {
    Pic1_MouseMove(*c, x, y);
  };
}

}  // namespace varlemo
