#pragma once

#include <cstdint>

namespace varlemo {

class Client;
struct SeatHand;

// The robot's play of a timed-out turn: it takes a 胡 at once, a kong, peng or chi when the
// hand evaluator finds it worthwhile (in that order, one answer at most), passes otherwise,
// and when a discard is due and nothing was claimed discards the tile whose loss leaves the
// most valuable hand. Any error brings the lobby window back and ends the program.
void AutoPlay(Client& client);

// The concealed slot the robot discards for the chosen tile: the first whose low byte holds
// it, or the last slot when none does.
long RobotDiscardSlot(const SeatHand& own, int16_t tile);

// What a timed-out turn plays: the robot's play while the robot switch is on and the hand is
// not locked, otherwise the default pass and discard.
void PlayTimedOutTurn(Client& client);

}  // namespace varlemo
