#pragma once

#include <cstdint>
#include <functional>

namespace varlemo {

class TableCore;
struct ClaimButtonControls;

// The claim buttons Operation(0..4) (chi, peng, kong, hu, pass) and the chi and kong option
// thumbnails Chi and Gang, on the table picture (claim_button_controls.h); the table core
// gives their sizes, pictures and tiles.

// Places the five buttons side by side at the table's scale, each in its first look,
// disabled and hidden.
void LayOutClaimButtons(TableCore& core, ClaimButtonControls& buttons);

// The resource id of claim button k's grey (not offered) look, k = 0..4 for chi, peng, kong,
// hu and pass: 141, 144, 147, 153 and 156 (the group after kong belongs to no button).
long GreyClaimButtonId(long k);
// Gives claim button k its grey look; a missing picture leaves the one it has.
void ShowGreyClaimButton(TableCore& core, ClaimButtonControls& buttons, long k);
// Gives all five claim buttons their grey looks and disables them; whether each shows stays.
void GreyOutClaimButtons(TableCore& core, ClaimButtonControls& buttons);

// Button k enabled in its offered look, the entry `look` of the claim-button pictures.
void OfferClaimButton(TableCore& core, ClaimButtonControls& buttons, long k, long look);
// Shows the buttons from `first` to pass in front of the table.
void ShowClaimButtons(ClaimButtonControls& buttons, long first);
// Hides claim button k.
void HideClaimButton(ClaimButtonControls& buttons, long k);
// Hides the claim buttons but `keep` (none when it is not a button's index).
void HideClaimButtons(ClaimButtonControls& buttons, long keep = -1);
// Hides and disables the buttons from `first` to pass.
void WithdrawClaimButtons(ClaimButtonControls& buttons, long first = 0);
// Every button hidden, disabled and grey.
void PutAwayClaimButtons(TableCore& core, ClaimButtonControls& buttons);
// Whether the pass button shows (an offer stands).
bool PassButtonShows(const ClaimButtonControls& buttons);

// Thumbnail i of the chi options shows the own picture of `tile`, in a grid of pairs over the
// peng button, the first pair level with the chi button's top.
void ShowChiThumbnail(TableCore& core, ClaimButtonControls& buttons, long i, int16_t tile);
// Kong thumbnail i takes the own picture of `tile`, not yet shown.
void SetKongThumbnailTile(TableCore& core, ClaimButtonControls& buttons, long i, int16_t tile);
// Shows kong thumbnail i in a column over the hu button, the first level with the chi
// button's top.
void ShowKongThumbnail(TableCore& core, ClaimButtonControls& buttons, long i);
// The chi thumbnails go away, disabled.
void WithdrawChiThumbnails(ClaimButtonControls& buttons);
// The kong thumbnails go away, disabled.
void WithdrawKongThumbnails(ClaimButtonControls& buttons);
// The chi and kong option thumbnails go away, disabled.
void WithdrawThumbnails(ClaimButtonControls& buttons);
// Hides the buttons and the thumbnails; whether each is enabled stays.
void HideClaimButtonsAndThumbnails(ClaimButtonControls& buttons);

// Connects the clicks: a button with its index, a chi or kong thumbnail with its own.
void InstallClaimButtonClicks(ClaimButtonControls& buttons, const std::function<void(long)>& button,
                              const std::function<void(long)>& chi,
                              const std::function<void(long)>& gang);

}  // namespace varlemo
