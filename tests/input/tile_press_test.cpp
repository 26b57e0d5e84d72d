// Presses on the tile pictures and right clicks on the bare table: what each sends, in what
// order, and when a press does nothing at all.

#include <gtest/gtest.h>

#include "input/hand_tiles.h"
#include "input/turn_table.h"

namespace varlemo {
namespace {

using testing::TurnTable;

constexpr int kWallImage = 0;  // a face-down wall tile: never an own tile

TEST(TilePress, AnyButtonDiscardsAnOwnTileWhileADiscardIsDue) {
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    TurnTable t;
    t.Hand14();
    t.OpenOffer();
    t.state().claim.ClaimAnswered = kTrue;  // answered by a claim button already
    const int16_t image = t.OwnImage(3);
    MJ_Image_MouseDown(*t, image, button);
    const std::vector<MsgInfo> sent = t.Sent();
    ASSERT_EQ(sent.size(), 1u) << static_cast<int>(button);
    EXPECT_EQ(sent[0].itype, CmdDiscard);
    EXPECT_EQ(sent[0].seat, 1);
    EXPECT_EQ(sent[0].value[0], 0);
    EXPECT_EQ(sent[0].value[3], 0x4044);
    EXPECT_EQ(t.state().custom[0].handCount, 13);
    EXPECT_EQ(t.state().claim.ActionPhase, 2);
    EXPECT_EQ(t.state().hand.MustDiscard, 0);
    EXPECT_FALSE(t.state().countdown.TurnCountdownOn);
    EXPECT_FALSE(t->ui.Number.Visible);
    EXPECT_EQ(t.state().hand.LastDiscardImage, image);
  }
}

TEST(TilePress, AnUnansweredOfferIsPassedBeforeTheDiscard) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  MJ_Image_MouseDown(*t, t.DrawnImage(), MouseButton::Left);
  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].itype, CmdClaim);
  EXPECT_EQ(sent[0].seat, 1);
  EXPECT_EQ(sent[0].value[0], ActPass);
  EXPECT_EQ(sent[1].itype, CmdDiscard);
  EXPECT_EQ(sent[1].value[3], 0x4089);
  EXPECT_EQ(t.state().claim.ClaimAnswered, kTrue);
  // The claim buttons go grey (the look after kong belongs to no button) and away.
  constexpr int kGrey[5] = {141, 144, 147, 153, 156};
  for (long k = 0; k <= 4; ++k) {
    const Control& button = t->windows.claimButtons.Operation(k);
    EXPECT_FALSE(button.Visible || button.Enabled) << k;
    EXPECT_EQ(button.picture.resourceId, kGrey[k]) << k;
  }
}

TEST(TilePress, WithoutADiscardDueAnOwnTileIgnoresEveryButton) {
  for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    TurnTable t;
    t.Hand13();
    t.OpenOffer();
    const double left = t.Tile(t.OwnImage(2)).Left;
    MJ_Image_MouseDown(*t, t.OwnImage(2), button);
    EXPECT_TRUE(t.Sent().empty());
    EXPECT_EQ(t.state().custom[0].handCount, 13);
    EXPECT_EQ(t.state().claim.ActionPhase, 0);
    EXPECT_EQ(t.Tile(t.OwnImage(2)).Left, left);
    EXPECT_TRUE(t->windows.claimButtons.Operation(4).Visible);
  }
}

// The right button on any picture that is not an own tile answers the offer with a pass; on
// another seat's discard the turn is over, on the own draw the discard is still owed.
TEST(TilePress, TheRightButtonOffTheHandPassesAnOpenOffer) {
  for (bool ownDraw : {false, true}) {
    TurnTable t;
    ownDraw ? t.Hand14() : t.Hand13();
    t.OpenOffer();
    MJ_Image_MouseDown(*t, kWallImage, MouseButton::Right);
    const std::vector<MsgInfo> sent = t.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].itype, CmdClaim);
    EXPECT_EQ(sent[0].value[0], ActPass);
    const TableState& s = t.state();
    EXPECT_EQ(s.claim.ActionPhase, 1);
    EXPECT_EQ(s.claim.ClaimAnswered, kTrue);
    for (long k = 0; k <= 4; ++k)
      EXPECT_FALSE(t->windows.claimButtons.Operation(k).Visible ||
                   t->windows.claimButtons.Operation(k).Enabled);
    EXPECT_EQ(t->windows.claimButtons.Operation(4).picture.resourceId, 156);
    EXPECT_EQ(s.countdown.TurnCountdownOn, ownDraw);
    EXPECT_EQ(t->ui.Number.Visible, ownDraw);
    EXPECT_EQ(s.hand.MustDiscard, ownDraw ? kTrue : kFalse);
    EXPECT_EQ(s.custom[0].handCount, ownDraw ? 14 : 13);
  }
}

TEST(TilePress, OnlyTheRightButtonPassesAndOnlyWhileThePassShows) {
  TurnTable t;
  t.Hand13();
  t.OpenOffer();
  MJ_Image_MouseDown(*t, kWallImage, MouseButton::Left);
  t->windows.claimButtons.Operation(4).Visible = false;
  MJ_Image_MouseDown(*t, kWallImage, MouseButton::Right);
  EXPECT_TRUE(t.Sent().empty());
  EXPECT_EQ(t.state().claim.ActionPhase, 0);
}

// A press does nothing at all, the reveal after a win included, after a time-out, before
// the login, and under the hand lock on any picture but the drawn tile.
TEST(TilePress, GuardsStopEverything) {
  struct Case {
    const char* name;
    void (*set)(TurnTable&);
    bool ownTile;
  };
  const Case cases[] = {
      {"timed out", [](TurnTable& t) { t.state().claim.ActionPhase = 3; }, true},
      {"timed out, off the hand", [](TurnTable& t) { t.state().claim.ActionPhase = 3; }, false},
      {"not logged in", [](TurnTable& t) { t.state().login.LoginOK = 0; }, true},
      {"not logged in, off the hand", [](TurnTable& t) { t.state().login.LoginOK = 0; }, false},
      {"locked hand",
       [](TurnTable& t) {
         t.state().claim.ChiLockPending = kTrue;
         t.state().claim.HandLocked = kTrue;
       },
       true},
      {"locked hand, off the hand",
       [](TurnTable& t) {
         t.state().claim.ChiLockPending = kTrue;
         t.state().claim.HandLocked = kTrue;
       },
       false},
  };
  for (const Case& c : cases) {
    TurnTable t;
    t.Hand14();
    t.OpenOffer();
    c.set(t);
    const int16_t image = c.ownTile ? t.OwnImage(0) : static_cast<int16_t>(kWallImage);
    // The hand has been won and the picture is one a press would turn face up.
    HandState& h = t.state().hand;
    h.WinnerPos = 1;
    h.HiddenGangCount = 1;
    h.HiddenGangImages[0] = image;
    h.HiddenGangTiles[0] = 0x23;
    const Picture before = t.Tile(image).picture;
    for (MouseButton button : {MouseButton::Left, MouseButton::Right})
      MJ_Image_MouseDown(*t, image, button);
    EXPECT_TRUE(t.Sent().empty()) << c.name;
    EXPECT_EQ(t.state().custom[0].handCount, 14) << c.name;
    EXPECT_EQ(h.HiddenGangImages[0], image) << c.name;
    EXPECT_EQ(t.Tile(image).picture, before) << c.name;
  }
}

TEST(TilePress, UnderTheHandLockTheDrawnTileStillDiscards) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  t.state().claim.ChiLockPending = kTrue;
  t.state().claim.HandLocked = kTrue;
  MJ_Image_MouseDown(*t, t.DrawnImage(), MouseButton::Left);
  EXPECT_EQ(t.SentCommands(), (std::vector<int16_t>{CmdClaim, CmdDiscard}));
}

TEST(TilePress, TheDiscardAfterTheOwnChiLocksTheHand) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  t.state().claim.ChiLockPending = kTrue;
  MJ_Image_MouseDown(*t, t.OwnImage(5), MouseButton::Left);
  EXPECT_EQ(t.state().claim.HandLocked, kTrue);
}

// A discard owed by the flag but not by the count: the tile leaves the hand for the middle
// of the table all the same, and no discard goes out.
TEST(TilePress, ADiscardThatIsNotDueMovesTheTileAndSendsNothing) {
  TurnTable t;
  t.Hand13();
  t.OpenOffer();
  t.state().hand.MustDiscard = kTrue;
  t.state().claim.ClaimAnswered = kTrue;
  const int16_t image = t.OwnImage(4);
  MJ_Image_MouseDown(*t, image, MouseButton::Left);
  EXPECT_TRUE(t.Sent().empty());
  EXPECT_EQ(t.state().custom[0].handCount, 12);
  EXPECT_DOUBLE_EQ(t.Tile(image).Left, 488);
  EXPECT_DOUBLE_EQ(t.Tile(image).Top, 345);
  EXPECT_EQ(t.state().hand.LastDiscardImage, image);
}

TEST(TableRightClick, PassesOnlyAnOpenOfferWithThePassShown) {
  struct Case {
    const char* name;
    void (*set)(TurnTable&);
    MouseButton button;
    bool passes;
  };
  const Case cases[] = {
      {"open offer", [](TurnTable&) {}, MouseButton::Right, true},
      {"left button", [](TurnTable&) {}, MouseButton::Left, false},
      {"answered by a button", [](TurnTable& t) { t.state().claim.ActionPhase = 1; },
       MouseButton::Right, false},
      {"after a discard", [](TurnTable& t) { t.state().claim.ActionPhase = 2; }, MouseButton::Right,
       false},
      {"pass hidden", [](TurnTable& t) { t->windows.claimButtons.Operation(4).Visible = false; },
       MouseButton::Right, false},
      {"not logged in", [](TurnTable& t) { t.state().login.LoginOK = 0; }, MouseButton::Right,
       false},
  };
  for (const Case& c : cases) {
    TurnTable t;
    t.Hand13();
    t.OpenOffer();
    c.set(t);
    t->ui.Pic1.events.mouseUp(c.button, 0, 500, 300);
    EXPECT_EQ(t.SentCommands(), c.passes ? std::vector<int16_t>{CmdClaim} : std::vector<int16_t>{})
        << c.name;
    if (c.passes) {
      EXPECT_EQ(t.state().claim.ActionPhase, 1);
    }
  }
}

// The tile pictures grown at start-up answer the mouse as element 0 does.
TEST(TilePress, EveryTilePictureTakesThePress) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  t.Tile(t.OwnImage(1)).events.mouseDown(MouseButton::Left, 0, 5, 5);
  EXPECT_EQ(t.SentCommands(), (std::vector<int16_t>{CmdClaim, CmdDiscard}));
}

}  // namespace
}  // namespace varlemo
