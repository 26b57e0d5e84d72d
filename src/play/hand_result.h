#pragma once

#include <string>

namespace varlemo {

class Client;
struct TableState;

// The signed score of a player's hand from the result rows: rows 23..30 an unsigned
// little-endian magnitude, row 31 = 2 for a negative score.
double HandScoreOf(const TableState& s, long pos);
// The player's title from rows 32..47: up to eight double-byte characters as (lead, trail)
// byte pairs, ended by a zero lead byte.
std::string TitleOf(const TableState& s, long pos);
// The word after the player's amounts: the coin word when the low byte of row 1 is 1, else
// the bar word.
const char* MoneyWord(const TableState& s, long pos);

// The end-of-hand display after the final tally: books every player's hand score into the
// totals, coins, points and win or loss counts (coins and counts only where the settlement
// has not booked them this hand), shows the titles, writes the whole score sheet and a row
// of the history board, shows the board unless the table window is minimised, asks the
// player to continue, starts the ready countdown outside watch mode and saves the hand in the
// hand history.
void ShowHandResult(Client& client);

}  // namespace varlemo
