/*
 * On a player name, a Spinner settles the loop with three 0.05-second pumps, then the loop is
 * pumped 0.2 seconds more.
 */
#include "platform/spin.h"

namespace varlemo {

void OnPlayerName(Client& client) {
  Spinner spinner(client.loop);
  spinner.Settle();
  (client.loop.*kPumpFor)(0.2);
}

}  // namespace varlemo
