#pragma once

#include <cstdint>

namespace varlemo {

class Client;
struct TableState;

// Rules of the own turn that the tile presses, the claim buttons, the keys and the automatic
// play share.

// A discard is due when the own concealed tiles number 3n + 2, one more than a hand keeps.
bool DiscardIsDue(const TableState& s);

// The resource id of claim button k's grey (not offered) look, k = 0..4 for chi, peng, kong,
// hu and pass: 141, 144, 147, 153 and 156 (the group after kong belongs to no button).
long GreyClaimButtonId(long k);
// Gives claim button k its grey look; a missing picture leaves the one it has.
void ShowGreyClaimButton(Client& client, long k);
// Gives all five claim buttons their grey looks and disables them; whether each shows stays.
void GreyOutClaimButtons(Client& client);
// The chi and kong option thumbnails go away, disabled.
void WithdrawThumbnails(Client& client);

// Stops the turn countdown: the full turn time is set back, the number and the clock go.
void StopTurnCountdown(Client& client);
// The turn countdown's next step comes a whole second from now.
void RestartTurnStep(Client& client);

// The picture of a tile lying face up in front of the own seat: a flower (code 1..8) shows
// its flower face, any other code its suit and rank.
int16_t OwnLyingFace(int16_t code);

// Answers the open claim offer with a pass, unless it has been answered already.
void PassOpenOffer(Client& client);

}  // namespace varlemo
