/*
 * Lays out, pictures, shows and hides the five claim buttons and the chi and kong option
 * thumbnails. LayOutClaimButtons must run first: it loads buttons 1..4 of the Operation array
 * beside button 0, so the other functions, which index 0..kPassButton, find them. OfferClaimButton
 * and the grey functions set Enabled and the picture. The show, hide, withdraw and put-away
 * functions set visibility, so callers pair the two. A thumbnail takes a tile picture first and is
 * then placed in a grid above a button.
 */
#include "windows/claim_buttons/claim_buttons.h"

#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/table_scale.h"
#include "core/tiles.h"
#include "windows/claim_buttons/claim_button_controls.h"

namespace varlemo {
namespace {

constexpr long kFirstClaimButtonLook = 141;
constexpr long kLooksPerButton = 3;
constexpr long kHuButton = 3;
constexpr long kPassButton = 4;
constexpr long kChiThumbnails = 6;
constexpr long kKongThumbnails = 5;

// Size of an option thumbnail: 0.8 of the own tile size in TileWidth(0) and TileHeight(0).
constexpr double kThumbnailScale = 0.8;

// Gives a thumbnail the standing own picture of a tile; a picture that cannot be loaded
// leaves the old one.
void ShowThumbnailTile(TableCore& core, Control& thumbnail, int16_t tile) {
  // TileFaceOf picks the face, ResTile maps it to a resource, and ResId turns that into the id
  // that is loaded.
  LoadResPicture(core.pictures, thumbnail, ResId(core.images.ResTile[TileFaceOf(tile, 4)]));
}

// Sizes a thumbnail and shows it, enabled and in front, in a grid that stands on the chi
// button's top at the Left of the button `base`: column col one thumbnail width to the right,
// row row 0.8 of a thumbnail's height higher per row, so that the rows overlap.
void ShowThumbnail(TableCore& core, ClaimButtonControls& buttons, Control& thumbnail,
                   const Control& base, long col, long row) {
  const TableState& s = core.state;
  // Example: Operation(0).Top 400 and own tile height 50 give a 40-high thumbnail. Row 1 sits at
  // 400 - 0.8 * 40 = 368, so rows step by 32 and overlap by 8.
  thumbnail.Height = kThumbnailScale * s.hand.TileHeight[0];
  thumbnail.Width = kThumbnailScale * s.hand.TileWidth[0];
  thumbnail.Top = buttons.Operation(0).Top - kThumbnailScale * thumbnail.Height * row;
  thumbnail.Left = base.Left + thumbnail.Width * col;
  thumbnail.Visible = true;
  thumbnail.BringToFront();
  thumbnail.Enabled = true;
}

}  // namespace

void LayOutClaimButtons(TableCore& core, ClaimButtonControls& buttons) {
  const TableState& s = core.state;
  ControlArray<>& button = buttons.Operation;
  // Only button 0 gets a scaled design place; the rest follow it.
  button(0).Move(ScaledX(s, 358), ScaledY(s, 461));
  // Loading elements 1..4 creates the other buttons of the control array.
  for (long i = 1; i <= kPassButton; ++i) button.Load(i);
  for (long i = 0; i <= kPassButton; ++i) {
    Control& b = button(i);
    b.Width = ScaledX(s, 50);
    b.Height = ScaledY(s, 71);
    // The first of each button's three looks; the group after kong is not a button's.
    const long look = i <= 2 ? 3 * i : 3 * (i + 1);
    LoadResPicture(core.pictures, b, ResId(core.images.ResOperation[look]));
    // Each button starts one button width right of the previous one, at button 0's top; all
    // buttons share one width.
    if (i > 0) b.Move(button(i - 1).Left + button(0).Width, button(0).Top);
    // Buttons start disabled and hidden until they are offered and shown.
    b.Enabled = false;
    b.Visible = false;
  }
}

long GreyClaimButtonId(long k) {
  // k 0, 1 and 2 give 141, 144 and 147. k 3 and 4 skip one group and give 153 and 156, the same
  // skip as the looks in LayOutClaimButtons.
  return kFirstClaimButtonLook + kLooksPerButton * (k < kHuButton ? k : k + 1);
}

void ShowGreyClaimButton(TableCore& core, ClaimButtonControls& buttons, long k) {
  // The id is loaded directly, not through ResId as the colored looks are.
  LoadResPicture(core.pictures, buttons.Operation(k), GreyClaimButtonId(k));
}

void GreyOutClaimButtons(TableCore& core, ClaimButtonControls& buttons) {
  for (long k = 0; k <= kPassButton; ++k) {
    ShowGreyClaimButton(core, buttons, k);
    // Visibility is left as it is.
    buttons.Operation(k).Enabled = false;
  }
}

void OfferClaimButton(TableCore& core, ClaimButtonControls& buttons, long k, long look) {
  Control& button = buttons.Operation(k);
  // The button is enabled and pictured but not shown; ShowClaimButtons makes it visible.
  button.Enabled = true;
  LoadResPicture(core.pictures, button, ResId(core.images.ResOperation[look]));
}

void ShowClaimButtons(ClaimButtonControls& buttons, long first) {
  for (long k = first; k <= kPassButton; ++k) {
    buttons.Operation(k).Visible = true;
    // Buttons are brought to front in rising k, so the later ones end up on top.
    buttons.Operation(k).BringToFront();
  }
}

void HideClaimButton(ClaimButtonControls& buttons, long k) {
  buttons.Operation(k).Visible = false;
}

void HideClaimButtons(ClaimButtonControls& buttons, long keep) {
  for (long k = 0; k <= kPassButton; ++k)
    if (k != keep) buttons.Operation(k).Visible = false;
}

void WithdrawClaimButtons(ClaimButtonControls& buttons, long first) {
  for (long k = first; k <= kPassButton; ++k) {
    // Buttons before first keep their state.
    buttons.Operation(k).Visible = false;
    buttons.Operation(k).Enabled = false;
  }
}

void PutAwayClaimButtons(TableCore& core, ClaimButtonControls& buttons) {
  for (long k = 0; k <= kPassButton; ++k) {
    Control& button = buttons.Operation(k);
    button.Visible = false;
    button.Enabled = false;
    // Each button ends hidden, disabled and back on its grey look, ready for the next offer.
    ShowGreyClaimButton(core, buttons, k);
  }
}

bool PassButtonShows(const ClaimButtonControls& buttons) {
  return buttons.Operation(kPassButton).Visible;
}

void ShowChiThumbnail(TableCore& core, ClaimButtonControls& buttons, long i, int16_t tile) {
  Control& thumbnail = buttons.Chi(i);
  ShowThumbnailTile(core, thumbnail, tile);
  // Two columns from Operation(1)'s left: thumbnail 3 goes to column 1, row 1.
  ShowThumbnail(core, buttons, thumbnail, buttons.Operation(1), i % 2, i / 2);
}

void SetKongThumbnailTile(TableCore& core, ClaimButtonControls& buttons, long i, int16_t tile) {
  // Sets only the picture. ShowKongThumbnail shows it, so a caller sets the tile first.
  ShowThumbnailTile(core, buttons.Gang(i), tile);
}

void ShowKongThumbnail(TableCore& core, ClaimButtonControls& buttons, long i) {
  // One column at the hu button's left, with thumbnail i stacked i rows up.
  ShowThumbnail(core, buttons, buttons.Gang(i), buttons.Operation(kHuButton), 0, i);
}

void WithdrawChiThumbnails(ClaimButtonControls& buttons) {
  // Six chi thumbnails and five kong thumbnails, the elements 0..5 and 0..4 of their sets.
  for (long k = 0; k < kChiThumbnails; ++k) {
    buttons.Chi(k).Enabled = false;
    buttons.Chi(k).Visible = false;
  }
}

void WithdrawKongThumbnails(ClaimButtonControls& buttons) {
  for (long k = 0; k < kKongThumbnails; ++k) {
    buttons.Gang(k).Enabled = false;
    buttons.Gang(k).Visible = false;
  }
}

void WithdrawThumbnails(ClaimButtonControls& buttons) {
  WithdrawKongThumbnails(buttons);
  WithdrawChiThumbnails(buttons);
}

void HideClaimButtonsAndThumbnails(ClaimButtonControls& buttons) {
  HideClaimButtons(buttons);
  // Only visibility changes here; Enabled stays as it was.
  for (long k = 0; k < kChiThumbnails; ++k) buttons.Chi(k).Visible = false;
  for (long k = 0; k < kKongThumbnails; ++k) buttons.Gang(k).Visible = false;
}

void InstallClaimButtonClicks(ClaimButtonControls& buttons, const std::function<void(long)>& button,
                              const std::function<void(long)>& chi,
                              const std::function<void(long)>& gang) {
  buttons.Operation.InstallEvents([button](Control& b) {
    // The index is read when the events are installed, so each button's click reports its own
    // index.
    const long index = b.Index();
    b.events.click = [button, index] { button(index); };
  });
  // Each click passes the thumbnail's own k.
  for (long k = 0; k < kChiThumbnails; ++k) buttons.Chi(k).events.click = [chi, k] { chi(k); };
  for (long k = 0; k < kKongThumbnails; ++k) buttons.Gang(k).events.click = [gang, k] { gang(k); };
}

}  // namespace varlemo
