#pragma once

namespace varlemo {

class Client;
class TableCore;

// Appends the fan lines of the four players to their tall lists on the score board
// (Score.State(0..3)), from the seats' final tallies (Tallies) and the hand scores (HandScore):
// the dealer, payer and self-drawn lines, a rule, every winner's scoring patterns with the
// other lists padded to the longest block, a second rule and the two side-bet lines. The
// lists are not cleared first.
void FillFanList(Client& client);

}  // namespace varlemo
