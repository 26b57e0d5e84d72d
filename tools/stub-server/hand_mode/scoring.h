#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "hand_mode/player_hand.h"

namespace stub::hand {

// The side bets a player took at the hand start.
struct SideBets {
  bool dealer = false;  // 蹲庄 for the dealer, 拉庄 for another player
  bool run = false;     // 跑
};

// How a hand ended, seats by server index.
struct HandOutcome {
  int winner = -1;  // -1: a drawn hand
  int payer = -1;   // the discarder when the winner won on a discard
  bool kongDraw = false;
  int dealer = 0;
  std::array<SideBets, 4> bets{};
};

// One seat's money for the hand and its result rows.
struct SeatScore {
  int64_t total = 0;               // + won, - paid, before the tax
  int64_t final = 0;               // the winner's total after the 3% tax, else the total
  std::array<uint8_t, 49> rows{};  // result rows 2..50
};

// Coins per unit; the result sheet shows it as the room's stake.
constexpr int kStake = 10;

// Scores a hand. A winner's units are those the result sheet lists for it: 1 for the win,
// 1 self-drawn, 2 per exposed kong, 4 per concealed kong, 1 per wild tile held, 1 for a
// concealed hand, all doubled for a win on a kong replacement; 1 more between the winner
// and a payer when either deals. A self-drawn win is paid by the three others, a win on a
// discard by the discarder alone, three times over. Each side bet between the two (跑 by
// either, 蹲庄 and 拉庄 when one of them deals) adds 10 units. A unit is kStake coins.
std::array<SeatScore, 4> ScoreHand(const HandOutcome& outcome,
                                   const std::array<PlayerHand, 4>& hands, Tile wild,
                                   const std::array<std::string, 4>& titles);

// The winner's total after the tax, rounded as the receiver rounds it.
int64_t AfterTax(int64_t total);

}  // namespace stub::hand
