#pragma once

#include <cstdint>

#include "platform/client_error.h"

namespace varlemo {

class TableCore;

// The start-of-hand animations. They run on the user-interface thread: the short steps of
// the wall and the dice pump events, the half-second pauses block the window.

// Four face-down tiles in the middle of the table; one turns over to show the own seat's
// wind (server seat index 0 North, 1 West, 2 South, 3 East).
void PickSeatWind(TableCore& client, uint8_t ownIndex);

// Turns the compass to the own seat and shows it. Errors are ignored.
void ShowCompass(TableCore& client);

// Builds the wall column by column, tells the lobby that a hand has started and clears
// the per-hand lists. Any failure brings the lobby back and ends the program.
void BuildWall(TableCore& client);

// Rolls the two dice twice, ending on dice(0..1), then dice(2..3). A die of 0 becomes 1 in
// the caller's list.
void RollDice(TableCore& client, int16_t dealerPos, Checked<int16_t, 0, 11>& dice);

}  // namespace varlemo
