#pragma once

#include <cstdint>
#include <functional>

namespace varlemo {

class TableCore;
struct TableControls;

// The claim buttons Operation(0..4) (chi, peng, kong, hu, pass) and the chi and kong option
// thumbnails Chi and Gang. Their controls stay in TableControls: they sit on the table
// picture Pic1 between the command buttons and the tiles, and that place among Pic1's
// children is their stacking order.

// Places the five buttons side by side at the table's scale, each in its first look,
// disabled and hidden.
void LayOutClaimButtons(TableCore& client);

// The resource id of claim button k's grey (not offered) look, k = 0..4 for chi, peng, kong,
// hu and pass: 141, 144, 147, 153 and 156 (the group after kong belongs to no button).
long GreyClaimButtonId(long k);
// Gives claim button k its grey look; a missing picture leaves the one it has.
void ShowGreyClaimButton(TableCore& client, long k);
// Gives all five claim buttons their grey looks and disables them; whether each shows stays.
void GreyOutClaimButtons(TableCore& client);

// Button k enabled in its offered look, the entry `look` of the claim-button pictures.
void OfferClaimButton(TableCore& client, long k, long look);
// Shows the buttons from `first` to pass in front of the table.
void ShowClaimButtons(TableControls& ui, long first);
// Hides claim button k.
void HideClaimButton(TableControls& ui, long k);
// Hides the claim buttons but `keep` (none when it is not a button's index).
void HideClaimButtons(TableControls& ui, long keep = -1);
// Hides and disables the buttons from `first` to pass.
void WithdrawClaimButtons(TableControls& ui, long first = 0);
// Every button hidden, disabled and grey.
void PutAwayClaimButtons(TableCore& client);
// Whether the pass button shows (an offer stands).
bool PassButtonShows(const TableControls& ui);

// Thumbnail i of the chi options shows the own picture of `tile`, in a grid of pairs over the
// peng button, the first pair level with the chi button's top.
void ShowChiThumbnail(TableCore& client, long i, int16_t tile);
// Kong thumbnail i takes the own picture of `tile`, not yet shown.
void SetKongThumbnailTile(TableCore& client, long i, int16_t tile);
// Shows kong thumbnail i in a column over the hu button, the first level with the chi
// button's top.
void ShowKongThumbnail(TableCore& client, long i);
// The chi thumbnails go away, disabled.
void WithdrawChiThumbnails(TableControls& ui);
// The kong thumbnails go away, disabled.
void WithdrawKongThumbnails(TableControls& ui);
// The chi and kong option thumbnails go away, disabled.
void WithdrawThumbnails(TableControls& ui);
// Hides the buttons and the thumbnails; whether each is enabled stays.
void HideClaimButtonsAndThumbnails(TableControls& ui);

// Connects the clicks: a button with its index, a chi or kong thumbnail with its own.
void InstallClaimButtonClicks(TableControls& ui, const std::function<void(long)>& button,
                              const std::function<void(long)>& chi,
                              const std::function<void(long)>& gang);

}  // namespace varlemo
