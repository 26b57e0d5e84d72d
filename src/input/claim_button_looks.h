#pragma once

namespace varlemo {

class Client;

// The looks of the claim buttons and option thumbnails while no offer stands.

// The resource id of claim button k's grey (not offered) look, k = 0..4 for chi, peng, kong,
// hu and pass: 141, 144, 147, 153 and 156 (the group after kong belongs to no button).
long GreyClaimButtonId(long k);
// Gives claim button k its grey look; a missing picture leaves the one it has.
void ShowGreyClaimButton(Client& client, long k);
// Gives all five claim buttons their grey looks and disables them; whether each shows stays.
void GreyOutClaimButtons(Client& client);
// The chi and kong option thumbnails go away, disabled.
void WithdrawThumbnails(Client& client);

}  // namespace varlemo
