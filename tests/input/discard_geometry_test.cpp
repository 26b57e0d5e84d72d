// Where a discarded tile lands and how the hand closes up behind it, at both screen scales.

#include <gtest/gtest.h>

#include "input/hand_tiles.h"
#include "input/turn_table.h"

namespace varlemo {
namespace {

using testing::kReducedScale;
using testing::TurnTable;

struct Scale {
  float scale;
  double centreLeft, centreTop;  // of a standing tile
  double lyingWidth, lyingHeight, standingWidth;
};

TEST(DiscardGeometry, TheTileLiesInTheMiddleAtRiverSizeAndTheHandClosesUp) {
  const Scale scales[] = {{1.0f, 488, 345, 36, 50, 48},
                          {kReducedScale, (800 - 38) / 2.0, (600 - 61) / 2.0, 28, 39, 38}};
  for (const Scale& sc : scales) {
    TurnTable t(sc.scale);
    t.Hand14();
    t.OpenOffer();
    const SeatHand& own = t.state().custom[0];
    const long slot = own.handStart + 4;
    const int16_t image = own.mj[slot].ind;
    std::vector<int16_t> after;  // the pictures of the slots after it
    for (long i = slot + 1; i < own.handStart + own.handCount; ++i) after.push_back(own.mj[i].ind);

    MJ_Image_MouseDown(*t, image, MouseButton::Left);

    const Control& tile = t.Tile(image);
    EXPECT_DOUBLE_EQ(tile.Left, sc.centreLeft) << sc.scale;
    EXPECT_DOUBLE_EQ(tile.Top, sc.centreTop) << sc.scale;
    EXPECT_DOUBLE_EQ(tile.Width, sc.lyingWidth) << sc.scale;
    EXPECT_DOUBLE_EQ(tile.Height, sc.lyingHeight) << sc.scale;
    EXPECT_EQ(tile.ZIndex(), 0) << "sent to the back";
    // 0x45, five of characters, lying in front of the own seat.
    EXPECT_EQ(tile.picture.resourceId, 201 + 2 * 9 + 5 - 1);
    EXPECT_EQ(t.state().hand.TileWidth[0], sc.standingWidth);
    // Each later picture moved one slot left on the hand line, standing tiles apart.
    for (size_t k = 0; k < after.size(); ++k) {
      const long i = slot + static_cast<long>(k);
      EXPECT_EQ(own.mj[i].ind, after[k]);
      EXPECT_DOUBLE_EQ(t.Tile(after[k]).Left, own.handX + i * sc.standingWidth) << sc.scale;
      EXPECT_DOUBLE_EQ(t.Tile(after[k]).Top, own.handY);
    }
    EXPECT_EQ(own.handCount, 13);
  }
}

// The drawn tile (a nine of dots) sorts in among the dots once a tile before it has gone.
TEST(DiscardGeometry, TheHandIsSortedAfterTheShift) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  MJ_Image_MouseDown(*t, t.OwnImage(9), MouseButton::Left);  // one of the east winds
  const SeatHand& own = t.state().custom[0];
  std::vector<int16_t> codes;
  for (long i = own.handStart; i < own.handStart + own.handCount; ++i)
    codes.push_back(own.mj[i].value);
  EXPECT_EQ(codes, (std::vector<int16_t>{0x81, 0x82, 0x83, 0x89, 0x44, 0x45, 0x46, 0x27, 0x27, 0x27,
                                         0x11, 0x15, 0x16}));
  // Each picture shows its slot's new tile standing (view 4).
  const int16_t fourth = own.mj[own.handStart + 3].ind;
  EXPECT_EQ(t.Tile(fourth).picture.resourceId, 201 + 4 * 36 + 3 * 9 + 9 - 1);
}

TEST(DiscardGeometry, DiscardingTheDrawnTileMovesNoOtherTile) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  const SeatHand& own = t.state().custom[0];
  std::vector<double> lefts;
  std::vector<int16_t> images;
  for (long k = 0; k < 13; ++k) {
    images.push_back(t.OwnImage(k));
    lefts.push_back(t.Tile(t.OwnImage(k)).Left);
  }
  MJ_Image_MouseDown(*t, t.DrawnImage(), MouseButton::Left);
  for (long k = 0; k < 13; ++k) {
    EXPECT_EQ(own.mj[own.handStart + k].ind, images[static_cast<size_t>(k)]);
    EXPECT_DOUBLE_EQ(t.Tile(images[static_cast<size_t>(k)]).Left, lefts[static_cast<size_t>(k)]);
  }
}

// A risen tile goes back to the hand line when it moves up a slot.
TEST(DiscardGeometry, TheShiftLowersARisenTile) {
  TurnTable t;
  t.Hand14();
  t.OpenOffer();
  const int16_t risen = t.DrawnImage();
  t.Tile(risen).Top -= 10;
  MJ_Image_MouseDown(*t, t.OwnImage(0), MouseButton::Left);
  EXPECT_DOUBLE_EQ(t.Tile(risen).Top, t.state().custom[0].handY);
}

TEST(DiscardGeometry, AFlowerLiesWithItsFlowerFace) {
  TurnTable t;
  t.Hand({0x81, 0x82, 0x83, 0x44, 0x45, 0x46, 0x27, 0x27, 0x27, 0x11, 0x11, 0x15, 0x16, 0x03});
  t.OpenOffer();
  const int16_t flower = t.DrawnImage();
  MJ_Image_MouseDown(*t, flower, MouseButton::Left);
  EXPECT_EQ(t.Tile(flower).picture.resourceId, 501 + 3 - 1);
}

}  // namespace
}  // namespace varlemo
