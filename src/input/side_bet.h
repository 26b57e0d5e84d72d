#pragma once

namespace varlemo {

class Client;

// The side-bet prompt before each hand: the dealer may squat (蹲庄, Image1), every other
// player may pull the dealer (拉庄, Image2), everyone may run (跑, Image4) or pass (过,
// Image3). Each choice goes to the server at once; Timer1 counts the prompt down and passes
// when it runs out.

// Opens the prompt at a hand start: the bets offered to the own seat, the countdown from the
// turn's seconds in green, and Timer1 running.
void OpenSideBetPrompt(Client& client, bool ownSeatDeals);

void Image1_Click(Client& client);
void Image2_Click(Client& client);
void Image3_Click(Client& client);
void Image4_Click(Client& client);
// One second of the prompt's countdown.
void Timer1_Timer(Client& client);

// Connects the four pictures and Timer1 to the handlers above.
void InstallSideBetEvents(Client& client);

}  // namespace varlemo
