#pragma once

namespace varlemo {

class Client;

// The end-of-hand display after the final tally of every seat (results.Tallies): books every
// player's hand score into the totals, coins, points and win or loss counts (coins and counts only
// where the settlement has not booked them this hand), shows the titles, writes the whole score
// sheet and a row of the history board, shows the board unless the table window is minimised, asks
// the player to continue, starts the ready countdown outside watch mode and saves the hand in the
// hand history.
void ShowHandResult(Client& client);

}  // namespace varlemo
