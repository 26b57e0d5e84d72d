#include <gtest/gtest.h>

#include <vector>

#include "claim_table.h"
#include "play/kong_choice.h"

namespace varlemo {
namespace {

using testing::FaceResource;
using testing::OwnClaimTable;

// A table where the kong button was clicked: the claim buttons shown, the standing own size
// set, the offer in ClaimFlags.
struct KongTable : OwnClaimTable {
  explicit KongTable(int16_t flags) {
    state().claim.ClaimFlags = flags;
    state().claim.ActionPhase = 2;
    state().hand.TileWidth[0] = 48;
    state().hand.TileHeight[0] = 78;
    for (long i = 0; i <= 4; ++i) client->windows.claimButtons.Operation(i).Visible = true;
  }
  // An own peng of the tile in meld slots 1..3.
  void PengShown(int16_t tile) {
    for (long s = 1; s <= 3; ++s) Own().mj[s] = MjCard{TypPeng, tile, static_cast<int16_t>(s)};
    Own().meldPos = 6;
  }
};

// One option is sent at once and the kong button goes: the added kong on an own peng of the
// 5 of bamboo, the only concealed kong of an offer of 0x60, and the first of two groups of
// three that match the tile on offer.
TEST(ChooseGang, OneOptionIsSentAtOnce) {
  struct Case {
    const char* name;
    int16_t flags;
    bool peng;
    std::vector<int16_t> hand;
    int16_t option;
    std::vector<uint8_t> bytes8to15;
  };
  const Case cases[] = {
      {"added kong",
       0x40,
       true,
       {0x81, 0x82, 0x83, 0x41, 0x25, 0x26, 0x11, 0x12, 0x13, 0x14, 0x15},
       11,
       {0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x20, 0x25}},
      {"concealed kong",
       0x60,
       false,
       {0x81, 0x82, 0x47, 0x47, 0x47, 0x47, 0x26, 0x27, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16},
       6,
       {0x00, 0x20, 0x20, 0x47, 0x20, 0x47, 0x20, 0x47}},
      {"first exposed match",
       0x10,
       false,
       {0x81, 0x82, 0x47, 0x47, 0x47, 0x47, 0x26, 0x27, 0x11, 0x12, 0x13, 0x14, 0x15},
       6,
       {0x00, 0x10, 0x20, 0x47, 0x20, 0x47, 0x20, 0x47}},
  };
  for (const Case& c : cases) {
    KongTable t(c.flags);
    if (c.peng) {
      t.PengShown(0x25);
      t.DealOwn({}, 7);
    }
    SeatHand& own = t.Own();
    own.handCount = static_cast<int16_t>(c.hand.size());
    for (size_t k = 0; k < c.hand.size(); ++k) {
      const long slot = own.handStart + static_cast<long>(k);
      own.mj[slot] = MjCard{TypHand, c.hand[k], OwnClaimTable::ImageOfSlot(slot)};
    }
    t.Offer(0x47);
    ChooseGang(*t);
    EXPECT_EQ(t.state().claim.GangOptions[0], c.option) << c.name;
    ASSERT_EQ(t.FramesQueued(), 1) << c.name;
    EXPECT_EQ(t.ClaimFrameDiff(c.bytes8to15), "") << c.name;
    EXPECT_FALSE(t->windows.claimButtons.Operation(2).Visible) << c.name;
    EXPECT_TRUE(t->windows.claimButtons.Operation(3).Visible) << c.name;
    EXPECT_FALSE(t->windows.claimButtons.Gang(0).Visible) << c.name;
    EXPECT_FALSE(t.state().countdown.TurnCountdownOn) << c.name;
  }
}

// Two groups of four under an offer of 0x20: two thumbnails in a column at the hu button's
// Left, stacked up from the chi button's top, and the countdown at half the turn time.
TEST(ChooseGang, SeveralOptionsStandInAColumn) {
  KongTable t(0x20);
  t.state().countdown.TurnSeconds = 5;
  t.DealOwn({0x81, 0x81, 0x81, 0x81, 0x47, 0x47, 0x47, 0x47, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
  ChooseGang(*t);
  EXPECT_EQ(t.FramesQueued(), 0);
  EXPECT_EQ(t.state().claim.GangOptions[0], 4);
  EXPECT_EQ(t.state().claim.GangOptions[1], 8);
  const TableControls& ui = t->ui;
  const ClaimButtonControls& buttons = t->windows.claimButtons;
  for (long i : {0, 1, 3, 4}) EXPECT_FALSE(buttons.Operation(i).Visible) << i;
  EXPECT_TRUE(buttons.Operation(2).Visible);
  const int16_t tiles[2] = {0x81, 0x47};
  for (long i = 0; i <= 1; ++i) {
    const Control& g = buttons.Gang(i);
    EXPECT_TRUE(g.Visible && g.Enabled) << i;
    EXPECT_EQ(g.picture.resourceId, FaceResource(TileFaceOf(tiles[i], 4))) << i;
    EXPECT_DOUBLE_EQ(g.Left, 508) << i;
    EXPECT_DOUBLE_EQ(g.Top, 461 - 0.8 * 62.4 * static_cast<double>(i)) << i;
    EXPECT_DOUBLE_EQ(g.Width, 0.8 * 48) << i;
  }
  EXPECT_FALSE(buttons.Gang(2).Visible);
  EXPECT_EQ(t.state().countdown.CountdownSeconds, 2);
  EXPECT_TRUE(t.state().countdown.TurnCountdownOn);
  EXPECT_EQ(ui.Number.ForeColor, kColorGreen);
}

// After a turn time-out the first option goes out without showing anything.
TEST(ChooseGang, AfterATimeOutTheFirstOptionGoesSilently) {
  KongTable t(0x20);
  t.state().claim.ActionPhase = 3;
  t.DealOwn({0x81, 0x81, 0x81, 0x81, 0x47, 0x47, 0x47, 0x47, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
  ChooseGang(*t);
  ASSERT_EQ(t.FramesQueued(), 1);
  EXPECT_EQ(t.ClaimFrameDiff({0x00, 0x20, 0x20, 0x81, 0x20, 0x81, 0x20, 0x81}), "");
  EXPECT_TRUE(t->windows.claimButtons.Operation(2).Visible);
  EXPECT_TRUE(t->windows.claimButtons.Operation(0).Visible);
  EXPECT_FALSE(t->windows.claimButtons.Gang(0).Visible);
  EXPECT_FALSE(t.state().countdown.TurnCountdownOn);
}

// A red dragon without a peng of it: the kong choice finds nothing, shows no thumbnail and lets
// the countdown decide; the automatic player's search offers the red dragon first.
TEST(ChooseGang, ARedDragonWithoutAPeng) {
  KongTable t(0x40);
  t.DealOwn({0x81, 0x82, 0x83, 0x41, 0x42, 0x43, 0x25, 0x26, 0x27, 0x11, 0x11, 0x15, 0x16});
  t.state().claim.GangOptions[0] = 77;
  ChooseGang(*t);
  EXPECT_EQ(t.FramesQueued(), 0);
  EXPECT_EQ(t.state().claim.GangOptions[0], 77);
  EXPECT_FALSE(t->windows.claimButtons.Gang(0).Visible);
  EXPECT_TRUE(t.state().countdown.TurnCountdownOn);
  EXPECT_FALSE(t->windows.claimButtons.Operation(0).Visible);

  EXPECT_EQ(FindGangOptions(*t), 0);
  EXPECT_EQ(t.state().claim.GangOptions[0], 15);
  EXPECT_EQ(t.FramesQueued(), 0);
}

// The automatic player's search: its order, the wild tile's verdict and the short hand.
TEST(FindGangOptions, OrderAndVerdict) {
  struct Case {
    const char* name;
    int16_t flags;
    std::vector<int16_t> hand;
    int16_t result;
    std::vector<int16_t> options;
  };
  const Case cases[] = {
      {"one wild tile alone",
       0x40,
       {0x81, 0x82, 0x83, 0x41, 0x42, 0x43, 0x22, 0x23, 0x24, 0x11, 0x29},
       -1,
       {14}},
      {"two wild tiles",
       0x40,
       {0x81, 0x82, 0x83, 0x41, 0x42, 0x43, 0x22, 0x23, 0x24, 0x29, 0x29},
       0,
       {13}},
      {"a red dragon before the wild tile",
       0x40,
       {0x81, 0x82, 0x83, 0x41, 0x42, 0x43, 0x22, 0x23, 0x24, 0x15, 0x29},
       0,
       {13, 14}},
      {"peng, exposed, concealed, wild",
       0x70,
       {0x81, 0x82, 0x82, 0x82, 0x82, 0x41, 0x42, 0x43, 0x25, 0x26, 0x29},
       0,
       {12, 5, 5, 14}},
      {"wild tile not offered",
       0x20,
       {0x81, 0x82, 0x83, 0x41, 0x42, 0x43, 0x22, 0x23, 0x24, 0x11, 0x29},
       0,
       {77}},
  };
  for (const Case& c : cases) {
    KongTable t(c.flags);
    t.state().hand.WildTile = 0x29;
    t.PengShown(0x25);
    t.state().claim.GangOptions.Fill(77);
    SeatHand& own = t.Own();
    own.handStart = 4;
    own.handCount = static_cast<int16_t>(c.hand.size());
    for (size_t k = 0; k < c.hand.size(); ++k)
      own.mj[4 + static_cast<long>(k)] = MjCard{TypHand, c.hand[k], 0};
    t.Offer(0x82);
    EXPECT_EQ(FindGangOptions(*t), c.result) << c.name;
    for (size_t k = 0; k < c.options.size(); ++k)
      EXPECT_EQ(t.state().claim.GangOptions[static_cast<long>(k)], c.options[k]) << c.name << k;
    EXPECT_EQ(t.FramesQueued(), 0) << c.name;
    EXPECT_FALSE(t->windows.claimButtons.Gang(0).Visible) << c.name;
  }
}

TEST(FindGangOptions, AHandOfFiveOrFewerFindsNothing) {
  KongTable t(0x40);
  t.state().hand.WildTile = 0x29;
  t.state().claim.GangOptions.Fill(77);
  t.DealOwn({0x29, 0x81, 0x82, 0x83, 0x84});
  EXPECT_EQ(FindGangOptions(*t), 0);
  EXPECT_EQ(t.state().claim.GangOptions[0], 77);
  t.DealOwn({0x29, 0x81, 0x82, 0x83, 0x84, 0x85});
  EXPECT_EQ(FindGangOptions(*t), -1);
  EXPECT_EQ(t.state().claim.GangOptions[0], 4);
}

// A concealed row that runs past the last slot ends the program at once, without a message
// and without bringing the lobby back; nothing is sent.
TEST(ChooseGang, AFailureEndsTheProgram) {
  KongTable t(0x20);
  t.DealOwn({0x81, 0x82, 0x83});
  t.Own().handCount = 18;
  EXPECT_TRUE(testing::EndsProgram([&] { ChooseGang(*t); }));
  ASSERT_TRUE(t.platform.exitStatus.has_value());
  EXPECT_EQ(*t.platform.exitStatus, 1);
  EXPECT_FALSE(t.LobbyRestored());
  EXPECT_EQ(t.FramesQueued(), 0);
  EXPECT_TRUE(t.platform.messageBoxes.empty());
}

}  // namespace
}  // namespace varlemo
