#include <gtest/gtest.h>

#include <vector>

#include "claim_table.h"
#include "play/chi_choice.h"

namespace varlemo {
namespace {

using testing::FaceResource;
using testing::OwnClaimTable;

std::vector<int16_t> Options(OwnClaimTable& t, int n) {
  std::vector<int16_t> out;
  for (int i = 0; i < n; ++i) out.push_back(t.state().claim.ChiOptions[i]);
  return out;
}

void ShowClaimButtons(OwnClaimTable& t) {
  for (long i = 0; i <= 4; ++i) {
    t->windows.claimButtons.Operation(i).Visible = true;
    t->windows.claimButtons.Operation(i).Enabled = true;
  }
}

// Which pairs the choice finds for the tile on offer. The hand is dealt out of order; sorted it
// holds the dots 1..9 in slots 4..12, then 0x43 0x44 0x21 0x11 in slots 13..16.
TEST(ChooseChi, ThePairsOfEachRank) {
  struct Case {
    int16_t offered;
    std::vector<int16_t> pairs;
  };
  const Case cases[] = {
      {0x81, {5, 6}},           // 1: only (2, 3)
      {0x89, {10, 11}},         // 9: only (7, 8)
      {0x82, {4, 6, 6, 7}},     // 2: (1, 3), then (3, 4)
      {0x88, {9, 10, 10, 12}},  // 8: (6, 7), then (7, 9)
      {0x85, {6, 7, 7, 9, 9, 10}},
  };
  for (const Case& c : cases) {
    OwnClaimTable t;
    t.DealOwn({0x11, 0x21, 0x44, 0x43, 0x89, 0x88, 0x87, 0x86, 0x85, 0x84, 0x83, 0x82, 0x81});
    t.Offer(c.offered);
    ChooseChi(*t, c.offered);
    EXPECT_EQ(Options(t, static_cast<int>(c.pairs.size())), c.pairs) << c.offered;
    EXPECT_EQ(t.OwnRow(), (std::vector<int16_t>{0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88,
                                                0x89, 0x43, 0x44, 0x21, 0x11}));
    // One pair goes out at once; several wait for the player.
    EXPECT_EQ(t.FramesQueued(), c.pairs.size() == 2 ? 1 : 0) << c.offered;
  }
}

// The worked example: the 5 of dots on offer with the dots 3, 4, 4, 6, 7 in slots 4..8. The
// pairs take the later 4; three pairs stand as six thumbnails in three overlapping rows at the
// peng button's Left, the countdown at half the turn time in green.
TEST(ChooseChi, ThreePairsShowSixThumbnails) {
  OwnClaimTable t;
  ShowClaimButtons(t);
  t.DealOwn({0x83, 0x84, 0x84, 0x86, 0x87, 0x41, 0x42, 0x22, 0x23, 0x24, 0x11, 0x12, 0x13});
  t.Offer(0x85);
  t.state().countdown.TurnSeconds = 8;
  ChooseChi(*t, 0x85);

  EXPECT_EQ(Options(t, 6), (std::vector<int16_t>{4, 6, 6, 7, 7, 8}));
  EXPECT_EQ(t.FramesQueued(), 0);
  const TableControls& ui = t->ui;
  const ClaimButtonControls& buttons = t->windows.claimButtons;
  EXPECT_TRUE(buttons.Operation(0).Visible);
  for (long i = 1; i <= 4; ++i) {
    EXPECT_FALSE(buttons.Operation(i).Visible) << i;
    EXPECT_FALSE(buttons.Operation(i).Enabled) << i;
  }
  const int16_t shown[6] = {0x83, 0x84, 0x84, 0x86, 0x86, 0x87};
  for (long i = 0; i <= 5; ++i) {
    const Control& chi = buttons.Chi(i);
    EXPECT_TRUE(chi.Visible && chi.Enabled) << i;
    EXPECT_EQ(chi.picture.resourceId, FaceResource(TileFaceOf(shown[i], 4))) << i;
    EXPECT_DOUBLE_EQ(chi.Width, 0.8 * 48) << i;
    EXPECT_DOUBLE_EQ(chi.Height, 0.8 * 78) << i;
    EXPECT_DOUBLE_EQ(chi.Left, 408 + 38.4 * (i % 2)) << i;
    EXPECT_DOUBLE_EQ(chi.Top, 461 - 0.8 * 62.4 * static_cast<double>(i / 2)) << i;
  }
  EXPECT_EQ(t.state().countdown.CountdownSeconds, 4);
  EXPECT_TRUE(t.state().countdown.TurnCountdownOn);
  EXPECT_TRUE(ui.Number.Visible && ui.Time_Img.Visible);
  EXPECT_EQ(ui.Number.Caption, "4");
  EXPECT_EQ(ui.Number.ForeColor, kColorGreen);
  EXPECT_GT(ui.Number.ZIndex(), ui.Time_Img.ZIndex());
  EXPECT_GT(buttons.Chi(5).ZIndex(), ui.MJ_Image(143).ZIndex());
}

// Two pairs on the reduced table, with a turn time of 2: the countdown shows 1, and the
// thumbnails take 0.8 of the reduced standing tile.
TEST(ChooseChi, TwoPairsOnTheReducedTable) {
  OwnClaimTable t(testing::kReducedScale);
  t.DealOwn({0x81, 0x83, 0x84, 0x41, 0x42, 0x22, 0x23, 0x24, 0x11, 0x12, 0x13, 0x14, 0x15});
  t.Offer(0x82);
  t.state().countdown.TurnSeconds = 2;
  ChooseChi(*t, 0x82);
  EXPECT_EQ(Options(t, 4), (std::vector<int16_t>{4, 5, 5, 6}));
  EXPECT_EQ(t.state().countdown.CountdownSeconds, 1);
  EXPECT_EQ(t->ui.Number.Caption, "1");
  EXPECT_DOUBLE_EQ(t->windows.claimButtons.Chi(3).Height, 0.8 * 61);
  EXPECT_DOUBLE_EQ(t->windows.claimButtons.Chi(3).Width, 0.8 * 38);
  EXPECT_DOUBLE_EQ(t->windows.claimButtons.Chi(3).Left,
                   t->windows.claimButtons.Operation(1).Left + 0.8 * 38);
  EXPECT_FALSE(t->windows.claimButtons.Chi(4).Visible);
  EXPECT_EQ(t.state().hand.TileWidth[2], 29);  // 37 x 0.78125 = 28.9
  EXPECT_EQ(t.state().hand.TileHeight[1], 52);
}

// Exactly one pair is sent at once with the later tile of a doubled rank; the chi button goes
// and no thumbnail shows.
TEST(ChooseChi, OnePairIsSentAtOnce) {
  OwnClaimTable t;
  ShowClaimButtons(t);
  t.DealOwn({0x84, 0x83, 0x84, 0x41, 0x42, 0x22, 0x23, 0x24, 0x11, 0x12, 0x13, 0x14, 0x15});
  t.Offer(0x82, 133);
  ChooseChi(*t, 0x82);
  EXPECT_EQ(Options(t, 2), (std::vector<int16_t>{4, 6}));
  EXPECT_EQ(t.ClaimFrameDiff({0x00, 0x04, 0x20, 0x83, 0x20, 0x84, 0x20, 0x82}), "");
  EXPECT_EQ(t.Own().mj[2].ind, t.Own().mj[6].ind);
  EXPECT_EQ(t.Own().mj[3].ind, 133);
  EXPECT_EQ(t.state().claim.ClaimAnswered, -1);
  EXPECT_FALSE(t->windows.claimButtons.Operation(0).Visible);
  EXPECT_TRUE(t->windows.claimButtons.Operation(1).Visible);
  for (long i = 0; i <= 5; ++i) EXPECT_FALSE(t->windows.claimButtons.Chi(i).Visible) << i;
  EXPECT_FALSE(t.state().countdown.TurnCountdownOn);
}

// Wild tiles that sort first are counted and left out of the run: with the 1 of dots wild, the
// 3 on offer pairs only with 2 and 4.
TEST(ChooseChi, LeadingWildTilesStayOutOfTheRun) {
  OwnClaimTable t;
  t.state().hand.WildTile = 0x81;
  t.DealOwn({0x82, 0x81, 0x84, 0x41, 0x42, 0x22, 0x23, 0x24, 0x11, 0x12, 0x13, 0x14, 0x81});
  t.Offer(0x83);
  ChooseChi(*t, 0x83);
  EXPECT_EQ(t.Own().quenzCount, 2);
  EXPECT_EQ(Options(t, 2), (std::vector<int16_t>{6, 7}));
  EXPECT_EQ(t.ClaimFrameDiff({0x00, 0x04, 0x20, 0x82, 0x20, 0x84, 0x20, 0x83}), "");
}

// No pair, whether the suit is missing or its ranks do not fit: the offer is answered with a
// pass, since the click has already greyed the button and stopped the countdown.
TEST(ChooseChi, NoPairAnswersWithAPass) {
  for (int16_t offered : {0x85, 0x29, 0x15}) {
    OwnClaimTable t;
    t.DealOwn({0x81, 0x82, 0x88, 0x89, 0x41, 0x43, 0x21, 0x23, 0x26, 0x11, 0x12, 0x17, 0x47});
    t.Offer(offered);
    ChooseChi(*t, offered);
    EXPECT_EQ(t.FramesQueued(), 1) << offered;
    EXPECT_EQ(t.ClaimFrameDiff({0x00, 0x01}), "") << offered;
    EXPECT_EQ(t.state().claim.ClaimAnswered, -1) << offered;
    for (long i = 0; i <= 5; ++i) EXPECT_FALSE(t->windows.claimButtons.Chi(i).Visible) << offered;
    EXPECT_FALSE(t.state().countdown.TurnCountdownOn) << offered;
  }
}

}  // namespace
}  // namespace varlemo
