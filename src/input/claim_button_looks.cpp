/*
 * Works out and applies the grey pictures of the claim buttons, and hides the chi and kong option
 * thumbnails, for the times when no claim offer stands.
 */
#include "input/claim_button_looks.h"

#include "core/picture_store.h"
#include "link/client.h"

namespace varlemo {
namespace {

constexpr long kFirstClaimButtonLook = 141;
constexpr long kLooksPerButton = 3;
constexpr long kHuButton = 3;

}  // namespace

long GreyClaimButtonId(long k) {
  // Hu and pass skip one group of three looks. For example, k = 2 gives 141 + 3 × 2 = 147, and k =
  // 3 gives 141 + 3 × 4 = 153.
  return kFirstClaimButtonLook + kLooksPerButton * (k < kHuButton ? k : k + 1);
}

void ShowGreyClaimButton(Client& client, long k) {
  LoadResPicture(client.pictures, client.ui.Operation(k), GreyClaimButtonId(k));
}

void GreyOutClaimButtons(Client& client) {
  for (long k = 0; k <= 4; ++k) {
    ShowGreyClaimButton(client, k);
    client.ui.Operation(k).Enabled = false;
  }
}

void WithdrawThumbnails(Client& client) {
  TableControls& ui = client.ui;
  for (long i = 0; i <= 4; ++i) {
    ui.Gang(i).Enabled = false;
    ui.Gang(i).Visible = false;
  }
  for (long i = 0; i <= 5; ++i) {
    ui.Chi(i).Enabled = false;
    ui.Chi(i).Visible = false;
  }
}

}  // namespace varlemo
