/*
 * Handles presses and pointer moves on the tile pictures and on the bare table. A press on an own
 * tile while a discard is owed discards that tile. A right press elsewhere, or a right release on
 * the table, answers an open offer with a pass, and every press that passes the guards is also
 * handed to RevealAfterWin. Moving over the own hand raises the tile under the pointer by kRise
 * pixels. The own SeatHand's handY decides which pictures count as standing in the hand.
 */
#include "input/hand_tiles.h"

#include <vector>

#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
#include "core/tiles.h"
#include "input/own_discard.h"
#include "input/right_click_pass.h"
#include "input/win_reveal.h"
#include "link/client.h"
#include "windows/claim_buttons/claim_buttons.h"
#include "windows/table_windows.h"

namespace varlemo {
namespace {

constexpr int kDefaultPointer = 0;
constexpr int kCustomPointer = 99;  // the hand icon the clickable table controls share
constexpr double kRise = 10;        // pixels, at every screen scale
// ActionPhase values read here: 3 after a time-out, and 0 while an offer still awaits its answer.
constexpr int16_t kTimedOut = 3;
constexpr int16_t kOfferOpen = 0;

// The own concealed tile under the pointer rises; whichever had risen goes back down.
void Rise(Client& client, Control& picture) {
  const SeatHand& own = client.state.custom[0];
  picture.MousePointer = kCustomPointer;
  // Only a tile resting on the hand line rises; a tile that has already risen, or a picture
  // elsewhere, only gets the pointer.
  if (picture.Top != own.handY) return;
  // Any other risen tile is lowered first, so at most one tile stands raised. An error while
  // lowering is passed over, and the rise still happens.
  IgnoreErrors(client.platform, "lowering the risen tile", [&] {
    for (long k = own.handStart; k < own.handStart + own.handCount; ++k) {
      Control& tile = client.ui.MJ_Image(own.mj[k].ind);
      if (tile.Top == own.handY - kRise) tile.Top = own.handY;
    }
  });
  picture.Top = own.handY - kRise;
}

}  // namespace

void MJ_Image_MouseDown(Client& client, int16_t image, MouseButton button) {
  RunUntrapped(client, "MJ_Image_MouseDown", [&] {
    const TableState& s = client.state;
    const SeatHand& own = s.custom[0];
    // While the hand is locked only the drawn tile answers, and it alone.
    if (s.claim.ChiLockPending != 0 && s.claim.HandLocked != 0 &&
        image != own.mj[own.handStart + own.handCount - 1L].ind)
      return;
    // After a time-out or before the login, no press counts.
    if (s.claim.ActionPhase == kTimedOut || s.login.LoginOK == 0) return;
    const bool ownTile = IsOwnHandImage(client, image) != 0;
    // A discard comes first. The right-press pass needs a picture that is not in the own hand and
    // a showing pass button.
    if (ownTile && s.hand.MustDiscard != 0)
      DiscardFromHand(client, image);
    else if (button == MouseButton::Right && PassButtonShows(client.windows.claimButtons) &&
             !ownTile)
      RightClickPass(client);
    // Runs for every press that gets past the guards, whichever branch ran, or if neither did.
    RevealAfterWin(client, image);
  });
}

void MJ_Image_MouseMove(Client& client, int16_t image) {
  const TableState& s = client.state;
  Control* picture = nullptr;
  bool overHand = false;
  IgnoreErrors(client.platform, "tile hover", [&] {
    picture = &client.ui.MJ_Image(image);
    // The own hand is checked only after the start button has been pressed, only while not
    // watching, and only for pictures at or below the raised height handY - kRise.
    overHand = s.buttons.AnNiuPressed[2] != 0 && s.login.WatchMode == 0 &&
               picture->Top >= s.custom[0].handY - kRise;
  });
  // A failed lookup leaves the picture null, and the move is ignored.
  if (!picture) return;
  bool ownTile = false;
  if (overHand)
    IgnoreErrors(client.platform, "tile hover",
                 [&] { ownTile = IsOwnHandImage(client, image) != 0; });
  if (ownTile)
    Rise(client, *picture);
  else
    picture->MousePointer = kDefaultPointer;
}

void Pic1_Click(Client& client) {
  RunUntrapped(client, "Pic1_Click", [&] {
    for (Form* window : WindowsHiddenByTableClick(client.windows)) {
      window->Load();  // a window never opened starts up hidden
      window->Visible = false;
    }
  });
}

void Pic1_MouseUp(Client& client, MouseButton button) {
  RunUntrapped(client, "Pic1_MouseUp", [&] {
    const TableState& s = client.state;
    // A right release on the bare table passes only while the offer is still open (ActionPhase 0),
    // whereas a right press on a tile counts in every phase but 3.
    if (button == MouseButton::Right && s.login.LoginOK != 0 &&
        PassButtonShows(client.windows.claimButtons) && s.claim.ActionPhase == kOfferOpen)
      RightClickPass(client);
  });
}

void InstallHandTileEvents(Client& client) {
  Client* c = &client;
  // Each tile picture's handlers capture its index as int16_t. The mouse-down handler runs under
  // RunUntrapped, while errors on hover are passed over inside MJ_Image_MouseMove.
  client.ui.MJ_Image.InstallEvents([c](Control& tile) {
    const auto image = static_cast<int16_t>(tile.Index());
    tile.events.mouseDown = [c, image](MouseButton button, int, double, double) {
      MJ_Image_MouseDown(*c, image, button);
    };
    tile.events.mouseMove = [c, image](MouseButton, int, double, double) {
      MJ_Image_MouseMove(*c, image);
    };
  });
  Control& table = client.ui.Pic1;
  table.events.click = [c] { Pic1_Click(*c); };
  table.events.mouseUp = [c](MouseButton button, int, double, double) { Pic1_MouseUp(*c, button); };
}

}  // namespace varlemo
