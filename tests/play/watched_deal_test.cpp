#include <gtest/gtest.h>

#include <vector>

#include "message_tiles.h"
#include "play/watched_deal.h"
#include "play_table.h"

namespace varlemo {
namespace {

using testing::Drawn;
using testing::EndsProgram;
using testing::PlayTable;
using testing::Tiles;

constexpr long kOwnBack = 7, kLeftBack = 43, kOppositeBack = 79, kRightBack = 115;

TEST(WatchedDeal, ABatchForTheWatchedSeatStandsAsBacksAndKeepsItsCodes) {
  PlayTable t;
  t.Hand().MJPOINT = 140;
  jiepaiWatched(*t, t.Bit(0), 6, Tiles({0x4083, 0x21, 0x45, 0x17, 0x2021, 0x83}));
  const int codes[6] = {0x83, 0x21, 0x45, 0x17, 0x21, 0x83};
  const long images[6] = {140, 141, 142, 143, 0, 1};
  for (long k = 0; k < 6; ++k) {
    const long slot = 4 + k;
    EXPECT_EQ(t.Seat(0).mj[slot],
              (MjCard{TypHand, static_cast<int16_t>(codes[k]), static_cast<int16_t>(images[k])}))
        << slot;
    const Control& image = t.SlotImage(0, slot);
    EXPECT_DOUBLE_EQ(image.Left, 19 + 48 * slot);
    EXPECT_DOUBLE_EQ(image.Top, 564);
    EXPECT_EQ(image.Width, 48);
    EXPECT_EQ(image.Height, 78);
    EXPECT_TRUE(image.Visible);
    EXPECT_EQ(t.SlotFace(0, slot), kOwnBack) << slot;
  }
  EXPECT_EQ(t.Seat(0).handCount, 6);
  EXPECT_EQ(t.Seat(0).handStart, 4);
  EXPECT_EQ(t.Seat(0).meldPos, 3);
  EXPECT_EQ(t.Hand().MJPOINT, 2);
  EXPECT_EQ(t.Hand().DrawFromHead, -1);
}

// The other seats' batches: backs at their places, no codes, even after a kong (a batch
// always comes from the head); the left column lies each tile over the one before it, the
// right column each under it.
TEST(WatchedDeal, ABatchForAnotherSeatKeepsNoCodes) {
  struct Expect {
    long v, back, width, height;
    double left4, top4, left9, top9;
  };
  for (const Expect& e : {Expect{1, kLeftBack, 35, 66, 143, 262, 118, 349.5},
                          Expect{2, kOppositeBack, 36, 50, 698, 122, 518, 122},
                          Expect{3, kRightBack, 35, 66, 917, 472.5, 892, 385}}) {
    PlayTable t;
    t.Hand().MJPOINT = 50;
    t.Hand().MJFIRST = 20;
    t.Hand().DrawFromHead = 0;
    for (long slot = 4; slot < 10; ++slot) t.Seat(e.v).mj[slot].value = 99;
    jiepaiWatched(*t, t.Bit(e.v), 6, Tiles({0x83, 0x21, 0x45, 0x17, 0x21, 0x83}));
    for (long slot = 4; slot < 10; ++slot) {
      EXPECT_EQ(t.Seat(e.v).mj[slot], (MjCard{TypHand, 99, static_cast<int16_t>(46 + slot)}));
      EXPECT_EQ(t.SlotFace(e.v, slot), e.back);
      EXPECT_EQ(t.SlotImage(e.v, slot).Width, e.width);
      EXPECT_EQ(t.SlotImage(e.v, slot).Height, e.height);
      if (slot == 4) continue;
      const int newer = t.SlotImage(e.v, slot).ZIndex(),
                older = t.SlotImage(e.v, slot - 1).ZIndex();
      if (e.v == 1) {
        EXPECT_GT(newer, older);
      } else if (e.v == 3) {
        EXPECT_LT(newer, older);
      }
    }
    EXPECT_DOUBLE_EQ(t.SlotImage(e.v, 4).Left, e.left4) << e.v;
    EXPECT_DOUBLE_EQ(t.SlotImage(e.v, 4).Top, e.top4) << e.v;
    EXPECT_DOUBLE_EQ(t.SlotImage(e.v, 9).Left, e.left9) << e.v;
    EXPECT_DOUBLE_EQ(t.SlotImage(e.v, 9).Top, e.top9) << e.v;
    EXPECT_EQ(t.Seat(0).handCount, 0);
    EXPECT_EQ(t.Hand().MJPOINT, 56);
    EXPECT_EQ(t.Hand().MJFIRST, 20);
    EXPECT_EQ(t.Hand().DrawFromHead, -1);
  }
}

// The watched seat's single tiles: in line before the wild tile is known, half a tile apart
// after it (the tile drawn before then goes back into line) and after a kong, from the tail.
// A flower's replacement comes from the head like any draw.
TEST(WatchedDeal, TheWatchedSeatsDrawStandsApartOnceTheWildTileIsKnownOrAfterAKong) {
  struct Case {
    int16_t wildTile, drawFromHead, flowersPending;
    long image;
    double left14;
    bool relined;
  };
  for (const Case& c :
       {Case{-1, -1, 0, 60, 19 + 48 * 14, false}, Case{-1, -1, 1, 60, 19 + 48 * 14, false},
        Case{0x15, -1, 0, 60, 19 + 48 * 14 + 24, true},
        Case{-1, 0, 0, 30, 19 + 48 * 14 + 24, false},
        Case{0x15, 0, 0, 30, 19 + 48 * 14 + 24, true}}) {
    PlayTable t;
    t.Hand().MJPOINT = 60;
    t.Hand().MJFIRST = 30;
    t.Hand().WildTile = c.wildTile;
    t.Hand().DrawFromHead = c.drawFromHead;
    t.Hand().OwnFlowerPending = c.flowersPending;
    t.Seat(0).handCount = 10;
    for (long slot = 4; slot < 14; ++slot) {
      t.Seat(0).mj[slot].ind = static_cast<int16_t>(100 + slot);
      t.SlotImage(0, slot).Move(19 + 48 * slot, 564);
    }
    t.SlotImage(0, 13).Left += 24;  // the tile drawn before
    jiepaiWatched(*t, t.Bit(0), 1, Drawn(0x2045));
    EXPECT_EQ(t.Seat(0).mj[14], (MjCard{TypHand, 0x45, static_cast<int16_t>(c.image)}));
    EXPECT_DOUBLE_EQ(t.SlotImage(0, 14).Left, c.left14) << c.wildTile << " " << c.drawFromHead;
    EXPECT_DOUBLE_EQ(t.SlotImage(0, 14).Top, 564);
    EXPECT_EQ(t.SlotFace(0, 14), kOwnBack);
    EXPECT_DOUBLE_EQ(t.SlotImage(0, 13).Left, 19 + 48 * 13 + (c.relined ? 0 : 24));
    EXPECT_EQ(t.Seat(0).handCount, 11);
    EXPECT_EQ(t.Hand().MJPOINT, c.image == 60 ? 61 : 60);
    EXPECT_EQ(t.Hand().MJFIRST, c.image == 30 ? 31 : 30);
    EXPECT_EQ(t.Hand().OwnFlowerPending, c.flowersPending) << "the flower counters are not read";
    EXPECT_EQ(t.Hand().DrawFromHead, -1);
  }
}

// Draws after kongs take the tail two at a time from the back; the head runs round the wall.
TEST(WatchedDeal, TheTailIsTakenInPairsFromTheBack) {
  PlayTable t;
  t.Hand().MJFIRST = 30;
  std::vector<long> taken;
  for (int n = 0; n < 4; ++n) {
    t.Hand().DrawFromHead = 0;
    jiepaiWatched(*t, t.Bit(2), 1, Drawn(0));
    taken.push_back(t.Seat(2).mj[4 + n].ind);
  }
  EXPECT_EQ(taken, (std::vector<long>{30, 31, 28, 29}));
  EXPECT_EQ(t.Hand().MJFIRST, 26);
  for (auto [from, to] : {std::pair{33, 30}, {1, 142}, {0, 1}, {143, 140}})
    EXPECT_EQ(NextWatchedWallTail(static_cast<int16_t>(from)), to) << from;
  t.Hand().MJPOINT = 143;
  jiepaiWatched(*t, t.Bit(3), 1, Drawn(0));
  EXPECT_EQ(t.Seat(3).mj[4].ind, 143);
  EXPECT_EQ(t.Hand().MJPOINT, 0);
}

// The right column counts one slot more than the left: slot 4 stands 2.5 tiles up and 25
// scaled pixels left of the origin, slot 5 three tiles and 30 pixels, from head or tail.
TEST(WatchedDeal, TheRightSeatsSlotsFourAndFive) {
  for (float scale : {1.0f, testing::kReducedScale}) {
    PlayTable t(scale);
    const SeatHand& right = t.Seat(3);
    t.Hand().MJFIRST = 50;
    jiepaiWatched(*t, t.Bit(3), 1, Drawn(0));
    t.Hand().DrawFromHead = 0;
    jiepaiWatched(*t, t.Bit(3), 1, Drawn(0));
    const double w = t.Hand().TileWidth[3];
    EXPECT_EQ(w, scale == 1.0f ? 35 : 27);
    EXPECT_DOUBLE_EQ(t.SlotImage(3, 4).Top, right.handY - 2.5 * w);
    EXPECT_DOUBLE_EQ(t.SlotImage(3, 4).Left, right.handX - 25 * scale);
    EXPECT_DOUBLE_EQ(t.SlotImage(3, 5).Top, right.handY - 3 * w);
    EXPECT_DOUBLE_EQ(t.SlotImage(3, 5).Left, right.handX - 30 * scale);
    EXPECT_EQ(t.Seat(3).mj[5].ind, 50) << "the second tile came from the tail";
  }
}

TEST(WatchedDeal, TheWatchedSeatsLaidAsideWildTilesStayOverTheLeftColumn) {
  PlayTable t;
  t.Seat(0).quenzKongCount = 2;
  t.Hand().SpecialGangImages(0, 4) = 110;
  t.Hand().SpecialGangImages(0, 5) = 111;
  const std::vector<Control*> laidAside{&t.Tile(110), &t.Tile(111)};
  auto topTwo = [&] {
    const auto& c = t->ui.Pic1.Children();
    return std::vector<Control*>(c.end() - 2, c.end());
  };
  jiepaiWatched(*t, t.Bit(1), 6, Tiles({}));
  EXPECT_EQ(topTwo(), laidAside);
  t.Tile(30).BringToFront();
  jiepaiWatched(*t, t.Bit(2), 1, Drawn(0));
  EXPECT_EQ(t->ui.Pic1.Children().back(), &t.Tile(30)) << "only the left seat restacks them";
}

// A slot past the last, or a batch longer than a message holds, brings the lobby back and
// ends the program.
TEST(WatchedDeal, AFailureBringsTheLobbyBackAndEnds) {
  for (uint8_t count : {uint8_t{1}, uint8_t{13}}) {
    PlayTable t;
    t.Seat(1).handCount = 17;
    const uint8_t seat = count == 1 ? t.Bit(1) : t.Bit(0);
    EXPECT_TRUE(EndsProgram([&] { jiepaiWatched(*t, seat, count, Tiles({})); }));
    EXPECT_TRUE(t.LobbyRestored());
  }
}

}  // namespace
}  // namespace varlemo
