#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/laid_out_table.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "core/tile_sizes.h"
#include "protocol/commands.h"
#include "protocol/frame_layout.h"
#include "protocol/msg_info.h"

namespace varlemo::testing {

// A laid-out table ready for a hand: the wall laid, the seats reset, logged in as seat bit 1
// with the start command given. The own hand and the claim offer are set as the deal and the
// claim-options command will set them.
struct TurnTable : LaidOutTable {
  explicit TurnTable(float scale = 1.0f) : LaidOutTable(scale) {
    ResetTable(*client);
    ResetSeats(*client);
    TableState& s = state();
    s.login.LoginOK = kTrue;
    s.custom[0].seat = 1;
    s.buttons.AnNiuPressed[2] = kTrue;
  }

  // The own concealed tiles from slot handStart on, shown by the images from `firstImage` on,
  // standing on the hand line as the deal leaves them.
  void Hand(const std::vector<int16_t>& codes, int16_t firstImage = 40) {
    TableState& s = state();
    SeatHand& own = s.custom[0];
    SetOwnStandingTileSize(s);
    own.handCount = static_cast<int16_t>(codes.size());
    for (size_t k = 0; k < codes.size(); ++k) {
      const long slot = own.handStart + static_cast<long>(k);
      const auto image = static_cast<int16_t>(firstImage + static_cast<int>(k));
      own.mj[slot] = MjCard{TypHand, codes[k], image};
      Tile(image).Move(own.handX + slot * s.hand.TileWidth[0], own.handY, s.hand.TileWidth[0],
                       s.hand.TileHeight[0]);
      Tile(image).Visible = true;
    }
  }
  // A hand of 13 (after another seat's discard) or 14 tiles (after the own draw).
  void Hand13() {
    Hand({0x81, 0x82, 0x83, 0x44, 0x45, 0x46, 0x27, 0x27, 0x27, 0x11, 0x11, 0x15, 0x16});
  }
  void Hand14() {
    Hand({0x81, 0x82, 0x83, 0x44, 0x45, 0x46, 0x27, 0x27, 0x27, 0x11, 0x11, 0x15, 0x16, 0x89});
  }
  int16_t OwnImage(long k) { return state().custom[0].mj[state().custom[0].handStart + k].ind; }
  int16_t DrawnImage() { return OwnImage(state().custom[0].handCount - 1); }

  // An offer opens as the claim-options command opens it: pass, peng, kong and hu shown, a
  // discard due on 3n + 2 tiles, the turn countdown running.
  void OpenOffer() {
    TableState& s = state();
    s.claim.ActionPhase = 0;
    s.claim.ClaimAnswered = 0;
    for (long k = 1; k <= 4; ++k) {
      client->windows.claimButtons.Operation(k).Visible = true;
      client->windows.claimButtons.Operation(k).Enabled = true;
    }
    s.hand.MustDiscard = (s.custom[0].handCount - 2) % 3 == 0 ? kTrue : kFalse;
    s.countdown.CountdownSeconds = s.countdown.TurnSeconds;
    s.countdown.TurnCountdownOn = true;
    client->ui.Number.Visible = true;
    client->ui.Time_Img.Visible = true;
  }

  // The messages queued for the server, oldest first, with their values as whole words.
  std::vector<MsgInfo> Sent() {
    ByteRing ring = client->link.SendRing;
    std::vector<MsgInfo> out;
    while (ring.HasFrame()) {
      out.push_back(AsTheServerReadsIt(ring.PeekFrame()));
      ring.DropFrame();
    }
    return out;
  }
  static MsgInfo AsTheServerReadsIt(const Frame& f) {
    namespace at = frame_layout;
    MsgInfo m;
    m.itype = static_cast<int16_t>(f[at::kCommandHigh] << 8 | f[at::kCommand]);
    m.seat = f[at::kSeat];
    for (size_t i = 0; i < 4; ++i)
      m.value[static_cast<long>(i)] =
          static_cast<int16_t>(f[at::kValues + 2 * i] << 8 | f[at::kValues + 2 * i + 1]);
    return m;
  }
  std::vector<int16_t> SentCommands() {
    std::vector<int16_t> out;
    for (const MsgInfo& m : Sent()) out.push_back(m.itype);
    return out;
  }
  // Every chi and kong option thumbnail up and enabled, as a standing offer can leave them.
  void ShowEveryThumbnail() {
    ClaimButtonControls& b = client->windows.claimButtons;
    for (long k = 0; k <= 4; ++k) b.Gang(k).Visible = b.Gang(k).Enabled = true;
    for (long k = 0; k <= 5; ++k) b.Chi(k).Visible = b.Chi(k).Enabled = true;
  }
  // The five claim buttons in their grey looks and no thumbnail left up or enabled.
  void ExpectGreyButtonsAndNoThumbnails() {
    constexpr int kGrey[5] = {141, 144, 147, 153, 156};
    ClaimButtonControls& b = client->windows.claimButtons;
    for (long k = 0; k <= 4; ++k) EXPECT_EQ(b.Operation(k).picture.resourceId, kGrey[k]) << k;
    for (long k = 0; k <= 4; ++k) EXPECT_FALSE(b.Gang(k).Visible || b.Gang(k).Enabled) << k;
    for (long k = 0; k <= 5; ++k) EXPECT_FALSE(b.Chi(k).Visible || b.Chi(k).Enabled) << k;
  }
};

}  // namespace varlemo::testing
