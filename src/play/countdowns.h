#pragma once

namespace varlemo {

class Client;

// The countdowns of the table plate, stepped by the main loop once a second by the time of
// day while logged in. Past midnight the day wraps.

// The turn countdown: the seconds left, red and with the alert for the last five. At zero
// the turn times out unless a click is being handled: it is counted, the boss key is pressed
// after too many in a row, and the automatic play answers while the own seat holds tiles.
void TurnCountdownStep(Client& client);
// The countdown to the next hand: at zero the last hand's sheets go, the table is reset
// unless the player already pressed start, and the ready message goes out.
void ReadyCountdownStep(Client& client);

}  // namespace varlemo
