#include "windows/claim_buttons/claim_buttons.h"

#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/table_scale.h"
#include "core/tiles.h"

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
void ShowThumbnailTile(TableCore& client, Control& thumbnail, int16_t tile) {
  LoadResPicture(client.pictures, thumbnail, ResId(client.images.ResTile[TileFaceOf(tile, 4)]));
}

// Sizes a thumbnail and shows it, enabled and in front, in a grid that stands on the chi
// button's top at the Left of the button `base`: column col one thumbnail width to the right,
// row row 0.8 of a thumbnail's height higher per row, so that the rows overlap.
void ShowThumbnail(TableCore& client, Control& thumbnail, const Control& base, long col, long row) {
  const TableState& s = client.state;
  thumbnail.Height = kThumbnailScale * s.hand.TileHeight[0];
  thumbnail.Width = kThumbnailScale * s.hand.TileWidth[0];
  thumbnail.Top = client.ui.Operation(0).Top - kThumbnailScale * thumbnail.Height * row;
  thumbnail.Left = base.Left + thumbnail.Width * col;
  thumbnail.Visible = true;
  thumbnail.BringToFront();
  thumbnail.Enabled = true;
}

}  // namespace

void LayOutClaimButtons(TableCore& client) {
  const TableState& s = client.state;
  ControlArray<>& button = client.ui.Operation;
  button(0).Move(ScaledX(s, 358), ScaledY(s, 461));
  for (long i = 1; i <= kPassButton; ++i) button.Load(i);
  for (long i = 0; i <= kPassButton; ++i) {
    Control& b = button(i);
    b.Width = ScaledX(s, 50);
    b.Height = ScaledY(s, 71);
    // The first of each button's three looks; the group after kong is not a button's.
    const long look = i <= 2 ? 3 * i : 3 * (i + 1);
    LoadResPicture(client.pictures, b, ResId(client.images.ResOperation[look]));
    if (i > 0) b.Move(button(i - 1).Left + button(0).Width, button(0).Top);
    b.Enabled = false;
    b.Visible = false;
  }
}

long GreyClaimButtonId(long k) {
  return kFirstClaimButtonLook + kLooksPerButton * (k < kHuButton ? k : k + 1);
}

void ShowGreyClaimButton(TableCore& client, long k) {
  LoadResPicture(client.pictures, client.ui.Operation(k), GreyClaimButtonId(k));
}

void GreyOutClaimButtons(TableCore& client) {
  for (long k = 0; k <= kPassButton; ++k) {
    ShowGreyClaimButton(client, k);
    client.ui.Operation(k).Enabled = false;
  }
}

void OfferClaimButton(TableCore& client, long k, long look) {
  Control& button = client.ui.Operation(k);
  button.Enabled = true;
  LoadResPicture(client.pictures, button, ResId(client.images.ResOperation[look]));
}

void ShowClaimButtons(TableControls& ui, long first) {
  for (long k = first; k <= kPassButton; ++k) {
    ui.Operation(k).Visible = true;
    ui.Operation(k).BringToFront();
  }
}

void HideClaimButton(TableControls& ui, long k) {
  ui.Operation(k).Visible = false;
}

void HideClaimButtons(TableControls& ui, long keep) {
  for (long k = 0; k <= kPassButton; ++k)
    if (k != keep) ui.Operation(k).Visible = false;
}

void WithdrawClaimButtons(TableControls& ui, long first) {
  for (long k = first; k <= kPassButton; ++k) {
    ui.Operation(k).Visible = false;
    ui.Operation(k).Enabled = false;
  }
}

void PutAwayClaimButtons(TableCore& client) {
  for (long k = 0; k <= kPassButton; ++k) {
    Control& button = client.ui.Operation(k);
    button.Visible = false;
    button.Enabled = false;
    ShowGreyClaimButton(client, k);
  }
}

bool PassButtonShows(const TableControls& ui) {
  return ui.Operation(kPassButton).Visible;
}

void ShowChiThumbnail(TableCore& client, long i, int16_t tile) {
  Control& thumbnail = client.ui.Chi(i);
  ShowThumbnailTile(client, thumbnail, tile);
  ShowThumbnail(client, thumbnail, client.ui.Operation(1), i % 2, i / 2);
}

void SetKongThumbnailTile(TableCore& client, long i, int16_t tile) {
  ShowThumbnailTile(client, client.ui.Gang(i), tile);
}

void ShowKongThumbnail(TableCore& client, long i) {
  ShowThumbnail(client, client.ui.Gang(i), client.ui.Operation(kHuButton), 0, i);
}

void WithdrawChiThumbnails(TableControls& ui) {
  for (long k = 0; k < kChiThumbnails; ++k) {
    ui.Chi(k).Enabled = false;
    ui.Chi(k).Visible = false;
  }
}

void WithdrawKongThumbnails(TableControls& ui) {
  for (long k = 0; k < kKongThumbnails; ++k) {
    ui.Gang(k).Enabled = false;
    ui.Gang(k).Visible = false;
  }
}

void WithdrawThumbnails(TableControls& ui) {
  WithdrawKongThumbnails(ui);
  WithdrawChiThumbnails(ui);
}

void HideClaimButtonsAndThumbnails(TableControls& ui) {
  HideClaimButtons(ui);
  for (long k = 0; k < kChiThumbnails; ++k) ui.Chi(k).Visible = false;
  for (long k = 0; k < kKongThumbnails; ++k) ui.Gang(k).Visible = false;
}

void InstallClaimButtonClicks(TableControls& ui, const std::function<void(long)>& button,
                              const std::function<void(long)>& chi,
                              const std::function<void(long)>& gang) {
  ui.Operation.InstallEvents([button](Control& b) {
    const long index = b.Index();
    b.events.click = [button, index] { button(index); };
  });
  for (long k = 0; k < kChiThumbnails; ++k) ui.Chi(k).events.click = [chi, k] { chi(k); };
  for (long k = 0; k < kKongThumbnails; ++k) ui.Gang(k).events.click = [gang, k] { gang(k); };
}

}  // namespace varlemo
