#pragma once

namespace varlemo {

class Client;

// Once per group of seat assignments, at the fourth player-information frame after the four
// names: the seat-wind pick, the compass turned to the own seat, and a voice set drawn for
// each player. Does nothing at any other frame.
void RunSeatWindStepIfDue(Client& client);

}  // namespace varlemo
