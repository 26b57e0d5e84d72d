/*
 * Checks the tile helpers: bit and seat conversions, the face number of a tile code in each view,
 * sorting of a seat's hand and of plain code lists, own-hand lookups, and drawing single tiles and
 * the flipped tile. DealOwn and OwnCodes fill and read the own seat's concealed slots. This lets
 * the sort tests see that only codes move, while image numbers and markers stay put. Bad seats,
 * faces and exponents throw ClientError; a bad sort count or flipped-tile image throws
 * ProgramEnded.
 */
#include <gtest/gtest.h>

#include "core/tiles.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using testing::TestClient;

TEST(Tiles, BitAndPowerConversions) {
  struct Case {
    uint8_t bits, index;
  };
  // BitToIndex gives the index of the highest set bit, and 0 when no bit is set: 12 gives 3, 0x80
  // gives 7.
  for (Case c : {Case{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {8, 3}, {12, 3}, {0x80, 7}})
    EXPECT_EQ(BitToIndex(c.bits), c.index) << int(c.bits);
  EXPECT_EQ(PowerOfTwo(0), 1);
  EXPECT_EQ(PowerOfTwo(3), 8);
  EXPECT_EQ(PowerOfTwo(-2), 1);
  EXPECT_THROW(PowerOfTwo(15), ClientError);
  // The expected values fit (own seat - other seat) mod 4 on the bit indices: 0 - 3 gives 1.
  EXPECT_EQ(RelPosOf(1, 8), 1);  // own seat 0, seat 3 sits on the left
  EXPECT_EQ(RelPosOf(8, 1), 3);
  EXPECT_EQ(RelPosOf(4, 1), 2);
}

TEST(Tiles, FacesOfEveryKindAndView) {
  struct Case {
    int code, view, face;
  };
  // Suited codes fit view x 36 + kind x 9 + rank - 1, with the high bit 0x10 to 0x80 giving kind 0
  // to 3: 0x49 in view 2 gives 72 + 18 + 8 = 98. Flowers start at 180 and step 9 per view: 0x05 in
  // view 2 gives 180 + 18 + 4 = 202.
  for (Case c : {Case{0x11, 0, 0},
                 {0x17, 4, 150},
                 {0x21, 1, 45},
                 {0x49, 2, 98},
                 {0x89, 3, 143},
                 {0x01, 0, 180},
                 {0x08, 4, 223},
                 {0x05, 2, 202}}) {
    EXPECT_EQ(TileFaceOf(c.code, c.view), c.face) << std::hex << c.code << " view " << c.view;
  }
}

// Puts codes into the own concealed slots 4.. with images 10.. and a marker typ.
void DealOwn(TestClient& t, std::vector<int16_t> codes, int16_t typ = TypHand) {
  SeatHand& own = t.state().custom[0];
  own.handStart = 4;
  own.handCount = static_cast<int16_t>(codes.size());
  for (size_t i = 0; i < codes.size(); ++i)
    own.mj[4 + static_cast<long>(i)] = MjCard{typ, codes[i], static_cast<int16_t>(10 + i)};
}

std::vector<int16_t> OwnCodes(TestClient& t) {
  std::vector<int16_t> out;
  const SeatHand& own = t.state().custom[0];
  for (long i = own.handStart; i < own.handStart + own.handCount; ++i)
    out.push_back(own.mj[i].value);
  return out;
}

TEST(SortHandTiles, MovesOnlyCodesAndRedrawsStandingFaces) {
  TestClient t;
  DealOwn(t, {0x83, 0x11, 0x03, 0x41, 0x29, 0x81});
  // Kinds sort from 0x80 down to the flowers, with ranks rising within a kind; ind and typ stay
  // with their slot and only value moves.
  SortHandTiles(*t, 0, 6);
  EXPECT_EQ(OwnCodes(t), (std::vector<int16_t>{0x81, 0x83, 0x41, 0x29, 0x11, 0x03}));
  const SeatHand& own = t.state().custom[0];
  for (long i = 4; i < 10; ++i) {
    EXPECT_EQ(own.mj[i].ind, 10 + (i - 4));
    EXPECT_EQ(own.mj[i].typ, TypHand);
    EXPECT_TRUE(t->ui.MJ_Image(own.mj[i].ind).Visible);
  }
  EXPECT_EQ(t.TileResource(10), 201 + 4 * 36 + 3 * 9 + 0);  // 1 of dots, standing view
  EXPECT_EQ(t.TileResource(15), 501 + 4 * 9 + 2);           // flower 3, standing view
}

TEST(SortHandTiles, WithTheWildTileKnownRedrawsOnlyChangedSlots) {
  for (int16_t wild : {int16_t{0}, int16_t{-1}, int16_t{0x21}}) {
    TestClient t;
    t.state().hand.WildTile = wild;
    DealOwn(t, {0x81, 0x41, 0x11});
    SortHandTiles(*t, 0, 3);
    // With a wild tile above 0, only slots whose code changed are redrawn, and this list is
    // already sorted, so none is; with 0 or -1 all three are drawn.
    const int expectedDrawn = wild > 0 ? 0 : 3;
    int drawn = 0;
    for (int image = 10; image < 13; ++image) drawn += t.TileResource(image) != 0;
    EXPECT_EQ(drawn, expectedDrawn) << wild;
  }
  TestClient t;
  t.state().hand.WildTile = 0x21;
  DealOwn(t, {0x41, 0x81, 0x11});
  SortHandTiles(*t, 0, 3);
  EXPECT_NE(t.TileResource(10), 0);
  EXPECT_NE(t.TileResource(11), 0);
  EXPECT_EQ(t.TileResource(12), 0);  // the honour stayed in its slot
}

TEST(SortHandTiles, OtherSeatsShowLyingFacesAndCountLeavesTheDrawnTile) {
  TestClient t;
  SeatHand& left = t.state().custom[1];
  left.handStart = 4;
  left.handCount = 3;
  left.mj[4] = {TypHand, 0x05, 40};
  left.mj[5] = {TypHand, 0x29, 41};
  left.mj[6] = {TypHand, 0x81, 42};
  // A count of 2 sorts only slots 4 and 5, so the flower goes behind 0x29, and slot 6 is neither
  // sorted nor drawn.
  SortHandTiles(*t, 1, 2);
  EXPECT_EQ(left.mj[4].value, 0x29);
  EXPECT_EQ(left.mj[5].value, 0x05);
  EXPECT_EQ(left.mj[6].value, 0x81);               // outside the count
  EXPECT_EQ(t.TileResource(41), 501 + 1 * 9 + 4);  // flower 5 in view 1
  EXPECT_EQ(t.TileResource(42), 0);
  EXPECT_THROW(SortHandTiles(*t, 4, 1), ClientError);
}

TEST(Tiles, OwnHandSlotLookup) {
  TestClient t;
  DealOwn(t, {0x81, 0x82});
  // Image 11 is the second dealt tile, in slot 5; IsOwnHandImage gives -1 when the image is found
  // and 0 when it is not.
  EXPECT_EQ(FindOwnHandSlot(*t, 11), 5);
  EXPECT_EQ(IsOwnHandImage(*t, 11), -1);
  EXPECT_EQ(FindOwnHandSlot(*t, 12), -1);
  EXPECT_EQ(IsOwnHandImage(*t, 12), 0);
}

TEST(ShowTilePicture, OutOfRangeImagesAndFacesChangeNothing) {
  TestClient t;
  Control& tile = t->ui.MJ_Image(0);
  tile.Visible = false;
  // Image 144 and face 225 lie just past the last valid values, 143 and 224, and are ignored; face
  // -1 throws instead.
  ShowTilePicture(*t, 144, 0);
  ShowTilePicture(*t, 0, 225);
  EXPECT_FALSE(tile.Visible);
  EXPECT_EQ(tile.picture.resourceId, 0);
  ShowTilePicture(*t, 0, 224);
  EXPECT_TRUE(tile.Visible);
  EXPECT_EQ(tile.picture.resourceId, 545);
  EXPECT_THROW(ShowTilePicture(*t, 0, -1), ClientError);
}

TEST(ShowTilePicture, MissingPictureLeavesTheImageAsItWas) {
  headless::HeadlessPlatform platform;
  MemoryPictureStore empty;
  Client client(platform, empty);
  Control& tile = client.ui.MJ_Image(0);
  tile.Visible = false;
  ShowTilePicture(client, 0, 3);
  EXPECT_FALSE(tile.Visible);
  EXPECT_TRUE(tile.picture.Empty());
}

TEST(SortTiles, SortsAPrefixAndLeavesShortListsAlone) {
  TestClient t;
  std::vector<int16_t> list{0x11, 0x81, 0x02, 0x41, 0x29};
  SortTiles(*t, list, 0);
  // Counts 0 and 1 leave the list alone; count 4 sorts only the first four codes and leaves 0x29
  // last.
  SortTiles(*t, list, 1);
  EXPECT_EQ(list[0], 0x11);
  SortTiles(*t, list, 4);
  EXPECT_EQ(list, (std::vector<int16_t>{0x81, 0x41, 0x11, 0x02, 0x29}));
  // A count beyond the list is an error: the lobby comes back and the program ends.
  EXPECT_THROW(SortTiles(*t, list, 6), ProgramEnded);
  EXPECT_EQ(t.platform.exitStatus, 1);
}

TEST(ShowFlippedTile, LiesOnTheTailInTheViewOfItsSide) {
  struct Case {
    int16_t tail;
    double width, height, raise;
    int view;
  };
  // Tails 35, 36, 80 and 143 lie on the four sides, and each side's view sets the face: 0x46 gives
  // 201 + view x 36 + 18 + 5. Size and raise are scaled with no rounding. The flipped tile comes
  // to the front only when the tail index is even.
  for (Case c :
       {Case{35, 36, 50, 22, 0}, {36, 48, 35, 20, 1}, {80, 30, 36, 16, 2}, {143, 48, 35, 20, 3}}) {
    TestClient t;
    t.state().ScaleX = t.state().ScaleY = 0.78125f;
    t.state().hand.MJFIRST = c.tail;
    t.state().hand.FlippedTile = 0x46;
    Control& tail = t->ui.MJ_Image(c.tail);
    tail.Move(100.5, 200.25, 10, 10);
    Control& flipped = t->ui.MJ_Image(7);
    ShowFlippedTile(*t, 7);
    EXPECT_DOUBLE_EQ(flipped.Width, c.width * 0.78125) << c.tail;
    EXPECT_DOUBLE_EQ(flipped.Height, c.height * 0.78125) << c.tail;
    EXPECT_DOUBLE_EQ(flipped.Top, 200.25 - c.raise * 0.78125) << c.tail;
    EXPECT_DOUBLE_EQ(flipped.Left, 100.5);
    EXPECT_EQ(t.TileResource(7), 201 + c.view * 36 + 2 * 9 + 5) << c.tail;
    EXPECT_TRUE(flipped.Visible);
    const bool front = flipped.ZIndex() == static_cast<int>(t->ui.Pic1.Children().size()) - 1;
    EXPECT_EQ(front, c.tail % 2 == 0) << c.tail;
  }
}

TEST(ShowFlippedTile, BadImageEndsTheProgram) {
  TestClient t;
  t.state().hand.MJFIRST = 10;
  // Image 200 lies outside the 144 tile images.
  EXPECT_THROW(ShowFlippedTile(*t, 200), ProgramEnded);
}

}  // namespace
}  // namespace varlemo
