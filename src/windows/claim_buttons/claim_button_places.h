#pragma once

namespace varlemo {

class TableCore;
struct ClaimButtonControls;

// Puts the claim buttons and the option thumbnails at their design places on the table picture,
// stacked where the design stacks them: in front of the command buttons and behind the tiles,
// so that a raised tile covers them. The buttons carry the hand cursor.
void PlaceClaimButtons(TableCore& core, ClaimButtonControls& buttons);

}  // namespace varlemo
