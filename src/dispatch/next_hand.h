#pragma once

namespace varlemo {

class Client;

// Steps the seating commands share on the way to the next hand.

// Empties the table for a hand: ResetHand, ResetTable, ResetSeats; the table is then ready.
void ResetForNextHand(Client& client);
// When the ready marks of the three other players are up and a hand has been played in this
// run, the start button takes its continue look and the table is emptied for the next hand.
// The own mark does not count.
void ResetWhenOthersAreReady(Client& client);

}  // namespace varlemo
