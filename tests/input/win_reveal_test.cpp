// After a win, presses turn the other seats' covered kongs and the next wall tiles face up;
// the wall closes over the tile that left it.

#include <gtest/gtest.h>

#include "core/tiles.h"
#include "input/hand_tiles.h"
#include "input/turn_table.h"

namespace varlemo {
namespace {

using testing::kReducedScale;
using testing::TurnTable;

// A won hand whose wall head is 60 and tail 7 (the tail has taken tile 6 above it).
struct WonHand : TurnTable {
  explicit WonHand(float scale = 1.0f) : TurnTable(scale) {
    Hand13();
    HandState& h = state().hand;
    h.WinnerPos = 2;
    h.MJPOINT = 60;
    h.MJFIRST = 7;
    Tile(6).Visible = false;
    // Images as the hand reveal gives them: the tail, the tile after it, then the head.
    const int16_t images[5] = {7, 4, 60, 61, 62};
    const int16_t tiles[5] = {0x13, 0x27, 0x44, 0x05, 0x81};
    h.WallRevealCount = 5;
    for (long k = 0; k < 5; ++k) {
      h.WallRevealImages[k] = images[k];
      h.WallRevealTiles[k] = tiles[k];
    }
    for (long i = 0; i < 144; ++i)
      if (i != 6) Tile(i).Visible = true;
  }
  void Press(int16_t image) { MJ_Image_MouseDown(*client, image, MouseButton::Left); }
};

TEST(WinReveal, ACoveredKongShowsItsFaceInItsOwnersViewOnce) {
  WonHand t;
  HandState& h = t.state().hand;
  h.HiddenGangCount = 2;
  h.HiddenGangImages[0] = 90;
  h.HiddenGangTiles[0] = 0x45;
  h.HiddenGangPos[0] = 1;
  h.HiddenGangImages[1] = 100;
  h.HiddenGangTiles[1] = 0x23;
  h.HiddenGangPos[1] = 3;
  t.Press(100);
  // Three of bamboo in the right seat's view.
  EXPECT_EQ(t.Tile(100).picture.resourceId, 201 + 3 * 36 + 1 * 9 + 3 - 1);
  EXPECT_EQ(h.HiddenGangImages[1], -1);
  EXPECT_EQ(h.HiddenGangImages[0], 90);
  t.Tile(100).picture = Picture{};
  t.Press(100);
  EXPECT_TRUE(t.Tile(100).picture.Empty());
  EXPECT_TRUE(t.Sent().empty());
}

TEST(WinReveal, TheNextWallTilesLieFaceUpSideBySide) {
  for (float scale : {1.0f, kReducedScale}) {
    WonHand t(scale);
    for (int16_t image : {62, 61, 60, 4, 7}) t.Press(image);
    const int16_t images[5] = {7, 4, 60, 61, 62};
    for (long k = 0; k < 5; ++k) {
      const Control& tile = t.Tile(images[k]);
      EXPECT_DOUBLE_EQ(tile.Left, (400 + 45 * k) * scale) << k;
      EXPECT_DOUBLE_EQ(tile.Top, 340 * scale) << k;
      EXPECT_DOUBLE_EQ(tile.Width, 45 * scale) << k;
      EXPECT_DOUBLE_EQ(tile.Height, 60 * scale) << k;
      EXPECT_TRUE(tile.Visible);
      EXPECT_EQ(t.state().hand.WallRevealImages[k], -1);
    }
    // Faces lying in front of the own seat: a three of honours, ..., a flower with its own.
    EXPECT_EQ(t.Tile(7).picture.resourceId, 201 + 0 * 9 + 3 - 1);
    EXPECT_EQ(t.Tile(61).picture.resourceId, 501 + 5 - 1);
    EXPECT_EQ(t.Tile(62).picture.resourceId, 201 + 3 * 9 + 1 - 1);
  }
}

TEST(WinReveal, EachWallTileTurnsOnce) {
  WonHand t;
  t.Press(61);
  t.Tile(61).Move(10, 10);
  t.Press(61);
  EXPECT_DOUBLE_EQ(t.Tile(61).Left, 10);
}

TEST(WinReveal, NothingTurnsBeforeAWinOrOffTheLists) {
  WonHand t;
  t.state().hand.WinnerPos = -1;
  t.Press(60);
  const double left = t.Tile(60).Left;
  EXPECT_NE(left, 490);
  t.state().hand.WinnerPos = 0;
  t.Press(70);  // in the wall, on neither list
  EXPECT_NE(t.Tile(70).Top, 340);
  t.Press(60);
  EXPECT_DOUBLE_EQ(t.Tile(60).Left, 490);
}

// A count past the lists' sixteen and five entries is passed over: the entries that exist
// still turn.
TEST(WinReveal, ACountPastTheListIsPassedOver) {
  WonHand t;
  HandState& h = t.state().hand;
  h.HiddenGangCount = 200;
  h.WallRevealCount = 9;
  t.Press(62);
  EXPECT_DOUBLE_EQ(t.Tile(62).Left, 580);
  EXPECT_EQ(h.WallRevealImages[4], -1);
}

// Tile 4 lies in the middle of its column under tile 3: tile 3 comes down into its place and
// keeps lying in front of tile 5 below it.
TEST(WallGap, TheTileAboveComesDownIntoThePlaceLeft) {
  WonHand t;
  const double left = t.Tile(4).Left, top = t.Tile(4).Top;
  const double fiveTop = t.Tile(5).Top;
  t.Press(4);
  EXPECT_DOUBLE_EQ(t.Tile(3).Left, left);
  EXPECT_DOUBLE_EQ(t.Tile(3).Top, top);
  EXPECT_DOUBLE_EQ(t.Tile(5).Top, fiveTop);
  EXPECT_GT(t.Tile(3).ZIndex(), t.Tile(5).ZIndex());
}

// The face-up wall tile lies on the tail: when the tail tile is turned, it takes its place.
TEST(WallGap, TheFaceUpWallTileComesDownOntoTheWall) {
  for (float scale : {1.0f, kReducedScale}) {
    WonHand t(scale);
    HandState& h = t.state().hand;
    h.FlippedTile = 0x29;
    h.FlippedTileImage = 100;
    ShowFlippedTile(*t, 100);
    const double left = t.Tile(7).Left, top = t.Tile(7).Top;
    ASSERT_DOUBLE_EQ(t.Tile(100).Top, top - 22 * scale);
    t.Press(7);
    EXPECT_DOUBLE_EQ(t.Tile(100).Left, left) << scale;
    EXPECT_DOUBLE_EQ(t.Tile(100).Top, top) << scale;
    EXPECT_DOUBLE_EQ(t.Tile(8).Top, top + 22 * scale) << "the tile under the tail stays";
  }
}

// The head tiles leave their columns from the top, like draws: nothing moves; neither does
// anything when the tile was not in the wall any more.
TEST(WallGap, NoPictureMovesWhenNothingLiesOnTheTile) {
  WonHand t;
  std::vector<double> tops;
  for (long i = 0; i < 144; ++i) tops.push_back(t.Tile(i).Top);
  t.Press(60);
  // The tail has moved on to the column before tile 5's: that column has left the wall.
  t.state().hand.WallRevealImages[3] = 5;
  t.state().hand.MJFIRST = 2;
  t.Press(5);
  for (long i = 0; i < 144; ++i)
    if (i != 60 && i != 5) {
      EXPECT_DOUBLE_EQ(t.Tile(i).Top, tops[static_cast<size_t>(i)]) << i;
    }
}

}  // namespace
}  // namespace varlemo
