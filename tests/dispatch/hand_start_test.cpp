#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hand_table.h"

namespace varlemo {
namespace {

using testing::HandTable;

// The wall's head and tail from the dealer's place and the dice; a die of 0 counts as 1.
TEST(HandStart, TheWallIsBrokenWhereTheDiceSay) {
  struct Case {
    long dealerPos;
    int16_t d0, d1, d2, d3;
    int16_t head, tail;
  };
  for (Case c : {Case{0, 3, 4, 2, 5, 42, 39},
                 {2, 6, 6, 1, 1, 78, 75},
                 {0, 6, 6, 1, 2, 9, 6},
                 {3, 1, 1, 1, 1, 12, 9},
                 {1, 6, 5, 6, 6, 105, 102},
                 {0, 0, 4, 2, 5, 108, 105},
                 {0, 1, 4, 2, 5, 108, 105}}) {
    SCOPED_TRACE(::testing::Message() << c.dealerPos << "; " << c.d0 << c.d1 << c.d2 << c.d3);
    HandTable t;
    ASSERT_FALSE(t.Dispatch(CmdHandStart, t.Bit(c.dealerPos), {c.d0, c.d1, c.d2, c.d3}));
    EXPECT_EQ(t.Hand().MJPOINT, c.head);
    EXPECT_EQ(t.Hand().MJFIRST, c.tail);
    for (long v = 0; v <= 3; ++v) EXPECT_EQ(t.Seat(v).dealer != 0, v == c.dealerPos) << v;
  }
}

// The hand starts: the game runs, the hand is counted, the ready marks and claim buttons go,
// the compass and dealer plate show, the lobby hears of it and the side-bet prompt opens
// with its countdown. The dealer is offered 蹲庄, anyone else 拉庄; both may pass or run.
TEST(HandStart, OpensTheHandAndTheSideBetPrompt) {
  for (long dealer : {0, 2}) {
    SCOPED_TRACE(dealer);
    HandTable t(1);
    TableControls& ui = t->ui;
    ClaimButtonControls& buttons = t->windows.claimButtons;
    TableState& s = t.state();
    s.hand.juNum = 4;
    s.login.TableClosed = -1;
    s.countdown.TurnSeconds = 9;
    s.robot.SeenCount(2, 5) = 3;
    for (long i = 0; i <= 3; ++i) ui.OK(i).Visible = true;
    for (long k = 0; k <= 4; ++k) {
      buttons.Operation(k).Visible = buttons.Operation(k).Enabled = true;
      LoadResPicture(*t.store, buttons.Operation(k), 142);
    }
    // The round wind (byte 16) is South.
    ASSERT_FALSE(t.Dispatch(CmdHandStart, t.Bit(dealer), {1, 2, 3, 4}, {{16, {2}}}));

    EXPECT_EQ(s.login.GameStarted, 1);
    EXPECT_EQ(s.login.GameRunning, -1);
    EXPECT_EQ(s.hand.HandInProgress, -1);
    EXPECT_EQ(s.login.TableClosed, 0);
    EXPECT_EQ(s.hand.juNum, 5);
    EXPECT_TRUE(t->state.hand.BlinkOn);
    EXPECT_EQ(s.robot.SeenCount(2, 5), 0);
    for (long i = 0; i <= 3; ++i) EXPECT_FALSE(ui.OK(i).Visible) << i;
    const int grey[5] = {141, 144, 147, 153, 156};
    for (long k = 0; k <= 4; ++k) {
      EXPECT_FALSE(buttons.Operation(k).Visible || buttons.Operation(k).Enabled) << k;
      EXPECT_EQ(buttons.Operation(k).picture.resourceId, grey[k]) << k;
    }
    EXPECT_TRUE(ui.ZhiNan.Visible && ui.Host.Visible && ui.Zhuang.Visible);
    // The round wind's picture is kept, but its indicator stays hidden.
    EXPECT_EQ(ui.imgCircle.picture.resourceId, 346);
    EXPECT_FALSE(ui.imgCircle.Visible);
    t.platform.Loop().RunFor(0);
    ASSERT_FALSE(t.lobby->received.empty());
    EXPECT_EQ(t.lobby->received.back().message.msg, 0x455);

    const bool ownDeal = dealer == 0;
    EXPECT_EQ(ui.Image1.Visible, ownDeal);
    EXPECT_EQ(ui.Image2.Visible, !ownDeal);
    EXPECT_TRUE(ui.Image3.Visible && ui.Image4.Visible);
    EXPECT_TRUE(t->Timer1->Enabled());
    EXPECT_EQ(s.countdown.CountdownSeconds, 9);
    EXPECT_EQ(ui.Number.Caption, "9");
    EXPECT_EQ(ui.Number.ForeColor, kColorGreen);
    EXPECT_TRUE(ui.Number.Visible && ui.Time_Img.Visible);
    EXPECT_GT(ui.Number.ZIndex(), ui.Time_Img.ZIndex());
  }
}

// The quit dialog goes; the camera stops while it runs, and only then.
TEST(HandStart, ClosesTheQuitDialogAndStopsTheCamera) {
  for (int16_t camera : {0, -1}) {
    HandTable t;
    t.state().login.CameraOn = camera;
    Form& quit = t->windows.frmExit;
    quit.Load();
    quit.Visible = true;
    ASSERT_FALSE(t.Dispatch(CmdHandStart, t.Bit(0), {1, 1, 1, 1}));
    EXPECT_FALSE(quit.loaded || quit.Visible);
    const auto& calls = t.platform.video.calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "StopCapture"), camera ? 1 : 0) << camera;
  }
}

// A dealer no seat holds (a player left): the player is told, the lobby comes back and the
// program ends.
TEST(HandStart, WithoutItsDealerTheGameEnds) {
  HandTable t;
  t.Seat(3).seat = 0;
  EXPECT_TRUE(t.Dispatch(CmdHandStart, 2, {1, 1, 1, 1}));
  EXPECT_EQ(t.MessageBoxes(), std::vector<std::string>{"有玩家退出，游戏结束！"});
  EXPECT_EQ(t.LobbyRestores(), 1);
  EXPECT_FALSE(t->Timer1->Enabled());
}

// While watching, the table is reset at the hand start itself; in play mode the ready steps
// did that before, and the seats keep what they hold.
TEST(HandStart, WatchingResetsTheTableFirst) {
  for (int16_t watching : {0, -1}) {
    HandTable t;
    t.state().login.WatchMode = watching;
    t.state().login.NewHandReady = 0;
    t.Seat(2).handCount = 5;
    t.Seat(2).score = 7;
    ASSERT_FALSE(t.Dispatch(CmdHandStart, t.Bit(0), {1, 1, 1, 1}));
    EXPECT_EQ(t.Seat(2).handCount, watching ? 0 : 5) << watching;
    EXPECT_EQ(t.Seat(2).score, watching ? 0 : 7) << watching;
    EXPECT_EQ(t.state().login.NewHandReady, watching) << watching;
  }
}

// Another player's side bet shows as a bubble beside him: 跑 for value(1) = 2, otherwise
// 蹲庄 from the dealer and 拉庄 from anyone else. The own bid shows nothing.
TEST(SideBet, ShowsTheBidBesideTheBidder) {
  struct Case {
    long bidder;
    long dealer;
    int16_t bid;
    int picture;
  };
  for (Case c : {Case{1, 1, 1, 444},
                 {2, 0, 0, 448},
                 {2, 3, 1, 448},
                 {3, 3, 0, 446},
                 {3, 0, 2, 458},
                 {1, 1, 2, 456}}) {
    SCOPED_TRACE(::testing::Message() << c.bidder << " " << c.dealer << " " << c.bid);
    HandTable t(2);
    t.Seat(c.dealer).dealer = -1;
    ASSERT_FALSE(t.Dispatch(CmdSideBet, t.Bit(c.bidder), {0, c.bid}));
    for (long pos = 1; pos <= 3; ++pos) {
      const Control& bubble = t->ui.Speak(pos - 1);
      EXPECT_EQ(bubble.Visible, pos == c.bidder) << pos;
      if (pos == c.bidder) {
        EXPECT_EQ(bubble.picture.resourceId, c.picture);
      }
    }
  }
}

// Every side bet places the three bubbles: the left and right at fixed places, the opposite
// under its avatar, whatever the avatar's size; the own bid changes nothing else.
TEST(SideBet, TheOwnBidPlacesTheBubblesAndShowsNone) {
  HandTable t(0, testing::kReducedScale);
  TableControls& ui = t->ui;
  ui.Tou(2).Move(400, 20, 100, 60);
  ASSERT_FALSE(t.Dispatch(CmdSideBet, t.Bit(0), {0, 1}));
  for (long i = 0; i <= 2; ++i) EXPECT_FALSE(ui.Speak(i).Visible);
  EXPECT_DOUBLE_EQ(ui.Speak(0).Left, 8 * 0.78125);
  EXPECT_DOUBLE_EQ(ui.Speak(0).Top, 280 * 0.78125);
  EXPECT_DOUBLE_EQ(ui.Speak(1).Left, 480);
  EXPECT_DOUBLE_EQ(ui.Speak(1).Top, 80 + 35 * 0.78125);
  EXPECT_DOUBLE_EQ(ui.Speak(2).Left, 866 * 0.78125);
  EXPECT_DOUBLE_EQ(ui.Speak(2).Top, 280 * 0.78125);
}

// Only the low bytes count: the red dragon becomes the wild tile.
TEST(WildTile, KeepsTheWildAndTheFlippedTile) {
  HandTable t;
  // The high bytes of values 2 and 3 are packet bytes 12 and 14.
  ASSERT_FALSE(t.Dispatch(CmdWildTile, 0, {0, 0, 0x15, 0x28}, {{12, {0x7F}}, {14, {0x01}}}));
  EXPECT_EQ(t.Hand().WildTile, 0x15);
  EXPECT_EQ(t.Hand().FlippedTile, 0x28);
}

// The announced wild tile stands on its panel in the own standing-hand view (faces from 144),
// while playing and while watching; what is no tile leaves the panel hidden.
TEST(WildTile, StandsOnItsPanelInTheStandingHandView) {
  struct Case {
    int16_t wild;
    int face;  // -1: the panel stays hidden
  };
  const Case cases[] = {
      {0x21, 153},  // one of bamboo
      {0x49, 170},  // nine of characters
      {0x85, 175},  // five of dots
      {0x11, 144},  // east wind
      {0x15, 148},  // red dragon
      {0x03, -1},   // a flower
      {0x18, -1},   // an honour past the white dragon
      {0x30, -1},   // two suit bits, rank 0
  };
  for (const int16_t watching : {int16_t{0}, int16_t{-1}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << std::hex << c.wild << " watching " << watching);
      HandTable t;
      t.state().login.WatchMode = watching;
      t->ui.QZ_Image.Visible = false;
      ASSERT_FALSE(t.Dispatch(CmdWildTile, 0, {0, 0, c.wild, 0x28}));
      EXPECT_EQ(t->ui.QZ_Image.Visible, c.face >= 0);
      if (c.face >= 0) {
        EXPECT_EQ(t->ui.QZ_Image.picture.resourceId, 201 + c.face);
      }
    }
  }
}

}  // namespace
}  // namespace varlemo
