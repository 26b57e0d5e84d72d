/*
 * Empties the table between hands; ResetWhenOthersAreReady gives the start button its continue
 * look and then runs ResetForNextHand, whose three resets end by marking the table ready.
 */
#include "dispatch/next_hand.h"

#include "core/image_tables.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "input/command_buttons.h"
#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr long kContinueLook = 6;

}  // namespace

void ResetForNextHand(Client& client) {
  ResetHand(client);
  ResetTable(client);
  ResetSeats(client);
  client.state.login.NewHandReady = kTrue;
}

void ResetWhenOthersAreReady(Client& client) {
  const ControlArray<>& marks = client.ui.OK;
  if (!(marks(1).Visible && marks(2).Visible && marks(3).Visible)) return;
  // GameStarted stays 0 until a hand has started in this run, so a fresh table is not emptied.
  if (client.state.login.GameStarted <= 0) return;
  LoadResPicture(client.pictures, client.ui.AnNiu(kStartButton),
                 ResId(client.images.ResButton[kContinueLook]));
  ResetForNextHand(client);
}

}  // namespace varlemo
