/*
 * Tests jiepai, which places dealt, drawn and flower-replacement tiles for any seat on a
 * PlayTable, and NextWallTail, which steps the wall tail cursor. Each test sets hand fields, then
 * calls jiepai with a seat bit and a count (6 for a batch, 1 for a single tile). A final argument
 * of 1 marks a flower replacement. The tests then check slot codes, image indices, pixel places,
 * z-order, the MJPOINT and MJFIRST cursors, and the table clock. The river tests show that a draw
 * by seat 3 also lays the pending last discard into its river. The failure cases show that bad
 * input ends the program with status 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/tiles.h"
#include "message_tiles.h"
#include "play/deal.h"
#include "play_table.h"

namespace varlemo {
namespace {

using testing::Drawn;
using testing::EndsProgram;
using testing::PlayTable;
using testing::Tiles;

// The face an own standing tile shows while turned down, and the back faces expected on the other
// three seats' standing slots.
constexpr long kOwnBack = 7;
constexpr long kLeftBack = 43, kOppositeBack = 79, kRightBack = 115;

// The own standing faces of the codes used below.
long OwnFace(int code) {
  // Maps each tile code the tests use to the face its own standing tile should show. An unlisted
  // code records a non-fatal failure and returns -1, so the caller's comparison fails instead of
  // aborting the test.
  switch (code) {
    case 0x83:
      return 173;
    case 0x21:
      return 153;
    case 0x45:
      return 166;
    case 0x17:
      return 150;
    case 0x25:
      return 157;
    case 0x03:
      return 218;
    case 0x05:
      return 220;
    default:
      ADD_FAILURE() << "no face for " << code;
      return -1;
  }
}

// Deals one command-1 packet as the dispatcher does: own tiles 0..5, then the three other
// seats in turn, then own tiles 6..11 and the others again.
void DealPacket(PlayTable& t, const MessageTiles& packet) {
  // Code k goes to the first six-tile batch and code k + 6 to the second.
  MessageTiles first, second;
  for (long k = 0; k < 6; ++k) {
    first[k] = packet[k];
    second[k] = packet[k + 6];
  }
  // Dealing order is relative seat 0, then 3, 2 and 1: own, right, opposite, left, as the Expect
  // table below confirms.
  const uint8_t order[4] = {t.Bit(0), t.Bit(3), t.Bit(2), t.Bit(1)};
  for (const MessageTiles* batch : {&first, &second})
    for (uint8_t seat : order) {
      // Every batch starts with DiscardTaken at 0, whatever an earlier call left there.
      t.Hand().DiscardTaken = 0;
      // Count 6 with a last argument of 0 is an ordinary batch, not a flower replacement.
      jiepai(*t, seat, 6, *batch, 0);
    }
}

TEST(Deal, OnePacketGivesEverySeatTwelveTilesFromTheWallHead) {
  PlayTable t;
  // The head starts at 120, so 4 seats × 12 tiles = 48 carries it to 168, which wraps on the
  // 144-tile wall to 24.
  t.Hand().MJPOINT = 120;
  // The codes come in the low byte; flag bits above it are dropped.
  const MessageTiles packet =
      Tiles({0x4083, 0x21, 0x45, 0x17, 0x2021, 0x83, 0x45, 0x45, 0x17, 0x21, 0x83, 0x17});
  // The clock is read before dealing, to show that a batch adds no pause.
  const double start = t.Now();
  DealPacket(t, packet);

  EXPECT_EQ(t.Hand().MJPOINT, 24);  // 48 tiles on, round the wall
  EXPECT_EQ(t.Now(), start);        // a deal batch does not pause
  EXPECT_EQ(t.Hand().DrawFromHead, -1);
  for (long v = 0; v <= 3; ++v) EXPECT_EQ(t.Seat(v).handCount, 12) << v;

  // Own tiles face up in the order dealt, 48 pixels apart from slot 4 on.
  const int codes[12] = {0x83, 0x21, 0x45, 0x17, 0x21, 0x83, 0x45, 0x45, 0x17, 0x21, 0x83, 0x17};
  for (long k = 0; k < 12; ++k) {
    // Own hand tiles occupy slots 4 upward, so code k sits in slot 4 + k.
    const long slot = 4 + k;
    const MjCard& card = t.Seat(0).mj[slot];
    EXPECT_EQ(card.value, codes[k]) << slot;
    EXPECT_EQ(card.typ, TypHand);
    // Images follow the wall head. Own first batch 120..125, right 126..131, opposite 132..137,
    // left 138..143, then the wrap gives the own second batch 0..5.
    EXPECT_EQ(card.ind, k < 6 ? 120 + k : k - 6) << slot;
    const Control& image = t.SlotImage(0, slot);
    // Left = 19 + 48 × slot, so slot 4 lies at 211 and slot 15 at 739.
    EXPECT_DOUBLE_EQ(image.Left, 19 + 48 * slot) << slot;
    EXPECT_DOUBLE_EQ(image.Top, 564);
    EXPECT_EQ(image.Width, 48);
    EXPECT_EQ(image.Height, 78);
    EXPECT_TRUE(image.Visible);
    EXPECT_EQ(t.SlotFace(0, slot), OwnFace(codes[k])) << slot;
  }

  // The others' backs: the right seat's first batch follows the own one on the wall.
  struct Expect {
    // Per seat: its first image, its back face and size, and the expected places of slots 4 and
    // 15.
    long v, firstImage, back, width, height;
    double left4, top4, left15, top15;
  };
  for (const Expect& e : {Expect{3, 126, kRightBack, 35, 66, 917, 472.5, 862, 280},
                          Expect{2, 132, kOppositeBack, 36, 50, 698, 122, 302, 122},
                          Expect{1, 138, kLeftBack, 35, 66, 143, 262, 88, 454.5}}) {
    // Slot 4 of each other seat holds the first image of that seat's first batch, following the
    // wall order traced above.
    EXPECT_EQ(t.Seat(e.v).mj[4].ind, e.firstImage) << e.v;
    for (long slot = 4; slot < 16; ++slot) {
      EXPECT_EQ(t.SlotFace(e.v, slot), e.back) << e.v << " " << slot;
      EXPECT_EQ(t.SlotImage(e.v, slot).Width, e.width);
      EXPECT_EQ(t.SlotImage(e.v, slot).Height, e.height);
      EXPECT_EQ(t.Seat(e.v).mj[slot].value, 0) << "no code is known of another seat";
    }
    EXPECT_DOUBLE_EQ(t.SlotImage(e.v, 4).Left, e.left4) << e.v;
    EXPECT_DOUBLE_EQ(t.SlotImage(e.v, 4).Top, e.top4) << e.v;
    EXPECT_DOUBLE_EQ(t.SlotImage(e.v, 15).Left, e.left15) << e.v;
    EXPECT_DOUBLE_EQ(t.SlotImage(e.v, 15).Top, e.top15) << e.v;
  }
  // Each tile of the left column lies over the one before it, of the right column under it.
  for (long slot = 5; slot < 16; ++slot) {
    // The left seat's z-order rises with the slot and the right seat's falls, so each column
    // overlaps in opposite directions.
    EXPECT_GT(t.SlotImage(1, slot).ZIndex(), t.SlotImage(1, slot - 1).ZIndex()) << slot;
    EXPECT_LT(t.SlotImage(3, slot).ZIndex(), t.SlotImage(3, slot - 1).ZIndex()) << slot;
  }
}

TEST(Deal, FlowerShowsItsFaceUntilItsReplacementTurnsTheSameImage) {
  PlayTable t;
  t.Hand().MJPOINT = 30;
  // MJFIRST is the tail cursor. Tile 141 is made visible so the test can see the replacement hide
  // it.
  t.Hand().MJFIRST = 141;
  t.Tile(141).Visible = true;
  // The batch takes images 30..35. The two flower codes land in slots 6 and 8.
  jiepai(*t, t.Bit(0), 6, Tiles({0x83, 0x21, 0x03, 0x17, 0x05, 0x45}), 0);
  EXPECT_EQ(t.SlotFace(0, 6), OwnFace(0x03));
  EXPECT_EQ(t.SlotFace(0, 8), OwnFace(0x05));
  const Control& flower = t.SlotImage(0, 6);
  const double left = flower.Left, top = flower.Top;

  // A discard lying in the middle stays there: a replacement does not touch the river.
  t.Hand().LastDiscardImage = 100;
  t.Hand().LastDiscardTile = 0x11;
  t.Hand().LastDiscardPos = 1;
  t.Hand().DiscardTaken = -1;
  t.Tile(100).Move(500, 300);
  // OwnFlowerPending set, together with the last argument 1, makes this a flower replacement draw.
  t.Hand().OwnFlowerPending = 1;
  jiepai(*t, t.Bit(0), 1, Drawn(0x25), 1);

  EXPECT_EQ(t.Seat(0).mj[6].value, 0x25);
  // Slot 6 keeps image 32, the one the batch gave it (30 + 2). Only its code and face change, so
  // the image stays in place.
  EXPECT_EQ(t.Seat(0).mj[6].ind, 32);
  EXPECT_EQ(t.SlotFace(0, 6), OwnFace(0x25));
  EXPECT_DOUBLE_EQ(flower.Left, left);
  EXPECT_DOUBLE_EQ(flower.Top, top);
  EXPECT_EQ(t.SlotFace(0, 8), OwnFace(0x05)) << "only the lowest flower is replaced";
  EXPECT_FALSE(t.Tile(141).Visible) << "the replacement leaves the wall tail";
  // NextWallTail(141) is 142, so the tail moves on by one.
  EXPECT_EQ(t.Hand().MJFIRST, 142);
  // 36 = 30 + 6 from the batch alone; a replacement does not advance the head.
  EXPECT_EQ(t.Hand().MJPOINT, 36);
  EXPECT_EQ(t.Hand().OwnFlowerPending, 0);
  EXPECT_EQ(t.Seat(0).handCount, 6);
  EXPECT_DOUBLE_EQ(t.Tile(100).Left, 500);
  EXPECT_EQ(t.Hand().DiscardTaken, -1);
  EXPECT_EQ(t.Hand().DrawFromHead, -1);
}

// With no flower in hand, the replacement draw still consumes the tail tile and clears the pending
// flag. It leaves the hand untouched and writes a log line.
TEST(Deal, ReplacementWithoutAFlowerInHandOnlyTakesTheTailTile) {
  PlayTable t;
  t.Hand().MJFIRST = 141;
  jiepai(*t, t.Bit(0), 6, Tiles({0x83, 0x21, 0x45, 0x17, 0x21, 0x45}), 0);
  const std::vector<MjCard> before(t.Seat(0).mj.begin(), t.Seat(0).mj.end());
  t.Hand().OwnFlowerPending = 1;
  jiepai(*t, t.Bit(0), 1, Drawn(0x25), 1);
  EXPECT_EQ(std::vector<MjCard>(t.Seat(0).mj.begin(), t.Seat(0).mj.end()), before);
  EXPECT_FALSE(t.Tile(141).Visible);
  EXPECT_EQ(t.Hand().MJFIRST, 142);
  EXPECT_EQ(t.Hand().OwnFlowerPending, 0);
  // The missing flower is reported through the platform log.
  EXPECT_FALSE(t.platform.logLines.empty());
}

TEST(Deal, CompleteOwnHandTurnsDownForASecondAndIsSorted) {
  struct Case {
    bool dealer;
    int draws;
    bool sorted;
  };
  // A non-dealer sorts at 12 + 1 tiles, and the dealer only at 12 + 2. The dealer's thirteenth
  // tile leaves the hand unsorted.
  for (Case c : {Case{false, 1, true}, Case{true, 1, false}, Case{true, 2, true}}) {
    PlayTable t;
    // A dealer value of -1 marks the seat as dealer.
    t.Seat(0).dealer = c.dealer ? -1 : 0;
    jiepai(*t, t.Bit(0), 6, Tiles({0x83, 0x21, 0x45, 0x17, 0x21, 0x83}), 0);
    jiepai(*t, t.Bit(0), 6, Tiles({0x45, 0x45, 0x17, 0x21, 0x83, 0x17}), 0);
    const double start = t.Now();
    for (int d = 0; d < c.draws; ++d) jiepai(*t, t.Bit(0), 1, Drawn(0x25), 0);

    const SeatHand& own = t.Seat(0);
    std::vector<int> codes;
    for (long slot = 4; slot < 4 + own.handCount; ++slot) codes.push_back(own.mj[slot].value);
    EXPECT_EQ(std::is_sorted(codes.begin(), codes.end(),
                             [](int a, int b) { return TileSortsBefore(a, b); }),
              c.sorted)
        << c.dealer << c.draws;
    // The turn-down-and-sort step costs exactly one second of table time; an unsorted hand costs
    // none.
    EXPECT_DOUBLE_EQ(t.Now() - start, c.sorted ? 1.0 : 0.0);
    if (c.sorted) {
      for (long slot = 4; slot < 4 + own.handCount; ++slot)
        EXPECT_EQ(t.SlotFace(0, slot), OwnFace(own.mj[slot].value)) << slot;
    }
  }
  // Once the wild tile is known a fourteenth tile is just a draw.
  PlayTable t;
  // With WildTile known, thirteen tiles already in slots 4..16 plus a draw add no pause, and slot
  // 17 does not show the turned-down back.
  t.Hand().WildTile = 0x29;
  t.Seat(0).handCount = 13;
  // Every slot holds code 0x11 and an image equal to its slot number.
  for (long slot = 4; slot < 17; ++slot) t.Seat(0).mj[slot] = {TypHand, 0x11, int16_t(slot)};
  const double start = t.Now();
  jiepai(*t, t.Bit(0), 1, Drawn(0x25), 0);
  EXPECT_EQ(t.Now(), start);
  EXPECT_NE(t.SlotFace(0, 17), kOwnBack);
}

TEST(Deal, DrawnTileStandsApartOnceTheWildTileIsKnownOrAsTheDealersFourteenth) {
  struct Case {
    long v;
    int16_t before;  // concealed tiles before the draw
    int16_t wild;
    double left, top;
  };
  // At scale 1: left slot s at (163 - 5s, 192 + 17.5s), opposite at 842 - 36s, right slot
  // s at (942 - 5(s + 1), 560 - 17.5(s + 1)); the gap is 10 pixels.
  for (Case c : {Case{1, 12, -1, 83, 472}, Case{1, 13, -1, 78, 499.5}, Case{2, 13, -1, 220, 122},
                 Case{3, 5, 0x29, 892, 375}, Case{3, 5, -1, 892, 385}}) {
    PlayTable t;
    t.Hand().MJPOINT = 50;
    t.Hand().WildTile = c.wild;
    t.Seat(c.v).handCount = c.before;
    jiepai(*t, t.Bit(c.v), 1, Drawn(0), 0);
    // The drawn tile is image 50, the wall head.
    const Control& drawn = t.Tile(50);
    // Traced: left seat, 12 before, slot 16 gives 163 − 80 = 83, 192 + 280 = 472 with no gap. Left
    // seat, 13 before, slot 17 gives top 489.5 + 10. Opposite, slot 17 gives 842 − 612 − 10 = 220.
    // Right seat, slot 9 gives top 385, minus 10 only when the wild tile is known.
    EXPECT_DOUBLE_EQ(drawn.Left, c.left) << c.v << " " << c.before;
    EXPECT_DOUBLE_EQ(drawn.Top, c.top) << c.v << " " << c.before;
    EXPECT_EQ(t.Seat(c.v).mj[4 + c.before].ind, 50);
    // Each single draw advances the head by exactly one.
    EXPECT_EQ(t.Hand().MJPOINT, 51);
  }
}

TEST(Deal, OwnDrawAfterTheWildTileReLaysTheOlderTilesAndStandsApart) {
  PlayTable t;
  t.Hand().WildTile = 0x29;
  jiepai(*t, t.Bit(0), 6, Tiles({0x83, 0x21, 0x45, 0x17, 0x21, 0x83}), 0);
  // Slot 9 holds the sixth own tile, the newest before this draw.
  Control& lastDrawn = t.SlotImage(0, 9);
  lastDrawn.Left += 24;  // the tile drawn before stood apart
  t.Hand().MJPOINT = 70;
  jiepai(*t, t.Bit(0), 1, Drawn(0x45), 0);
  // On a new draw the previously separated tile returns into line at 19 + 9 × 48 = 451.
  EXPECT_DOUBLE_EQ(lastDrawn.Left, 19 + 9 * 48);
  // The new tile goes to slot 10 and stands 24 pixels apart: 499 + 24.
  EXPECT_DOUBLE_EQ(t.Tile(70).Left, 19 + 10 * 48 + 24);
  EXPECT_EQ(t.Seat(0).mj[10].value, 0x45);
  EXPECT_EQ(t.Seat(0).handCount, 7);
  // Without the wild tile the drawn tile stands in line.
  PlayTable early;
  jiepai(*early, early.Bit(0), 6, Tiles({0x83, 0x21, 0x45, 0x17, 0x21, 0x83}), 0);
  early.Hand().MJPOINT = 70;
  jiepai(*early, early.Bit(0), 1, Drawn(0x45), 0);
  EXPECT_DOUBLE_EQ(early.Tile(70).Left, 19 + 10 * 48);
}

TEST(Deal, DrawAfterAKongComesFromTheTailAndLeavesTheTakenDiscard) {
  for (long v = 0; v <= 3; ++v) {
    PlayTable t;
    t.Hand().MJPOINT = 30;
    t.Hand().MJFIRST = 2;
    // DrawFromHead 0 makes this a tail draw, as after a kong. DiscardTaken -1 marks the last
    // discard as taken.
    t.Hand().DrawFromHead = 0;
    t.Hand().DiscardTaken = -1;
    t.Hand().LastDiscardImage = 100;
    t.Hand().LastDiscardTile = 0x45;
    t.Hand().LastDiscardPos = 1;
    t.Tile(100).Move(500, 300);
    // Four concealed tiles fill slots 4..7, so the drawn tile lands in slot 8.
    t.Seat(v).handCount = 4;
    for (long slot = 4; slot < 8; ++slot) t.Seat(v).mj[slot] = {TypHand, 0x11, int16_t(slot)};
    const double start = t.Now();
    jiepai(*t, t.Bit(v), 1, Drawn(0x45), 0);

    EXPECT_EQ(t.Seat(v).mj[8].ind, 2) << v;
    // NextWallTail(2) is 141 (see the cases below), and the head MJPOINT stays at 30.
    EXPECT_EQ(t.Hand().MJFIRST, 141) << v;
    EXPECT_EQ(t.Hand().MJPOINT, 30) << v;
    EXPECT_EQ(t.Hand().DrawFromHead, -1);
    // The tail draw resets DiscardTaken to 0 but leaves the taken discard image where it lies.
    EXPECT_EQ(t.Hand().DiscardTaken, 0);
    EXPECT_DOUBLE_EQ(t.Tile(100).Left, 500) << "the kong took the discard";
    EXPECT_EQ(t.Now(), start);
    // Every view sets the drawn tile apart: slot 8 at scale 1, with the gap.
    const double left[4] = {19 + 8 * 48 + 24, 163 - 40, 842 - 8 * 36 - 10, 942 - 45};
    const double top[4] = {564, 192 + 8 * 17.5 + 10, 122, 560 - 9 * 17.5 - 10};
    EXPECT_DOUBLE_EQ(t.Tile(2).Left, left[v]) << v;
    EXPECT_DOUBLE_EQ(t.Tile(2).Top, top[v]) << v;
  }
}

TEST(Deal, OwnTailDrawAfterTheWildTileSortsTheOlderTilesOnly) {
  PlayTable t;
  t.Hand().WildTile = 0x29;
  jiepai(*t, t.Bit(0), 6, Tiles({0x83, 0x21, 0x45, 0x17, 0x21, 0x83}), 0);
  t.Hand().DrawFromHead = 0;
  t.Hand().MJFIRST = 141;
  // The drawn code goes to slot 10 after the six older tiles. Only those six are sorted, into the
  // order listed below.
  jiepai(*t, t.Bit(0), 1, Drawn(0x11), 0);
  std::vector<int> codes;
  for (long slot = 4; slot < 11; ++slot) codes.push_back(t.Seat(0).mj[slot].value);
  EXPECT_EQ(codes, (std::vector<int>{0x83, 0x83, 0x45, 0x21, 0x21, 0x17, 0x11}));
  EXPECT_EQ(t.SlotFace(0, 5), OwnFace(0x83));
}

TEST(Deal, WallTailTakesAColumnRowByRowThenTheColumnBefore) {
  const int16_t cases[][2] = {{0, 1}, {1, 2}, {2, 141}, {141, 142}, {140, 135}, {143, 138}};
  // Each pair is an input tail position and the position NextWallTail returns for it.
  for (const auto& c : cases) EXPECT_EQ(NextWallTail(c[0]), c[1]) << c[0];
  PlayTable t;
  // A head draw at 143 wraps the head to 0.
  t.Hand().MJPOINT = 143;
  jiepai(*t, t.Bit(2), 1, Drawn(0), 0);
  EXPECT_EQ(t.Hand().MJPOINT, 0);
}

// Lays 25 discards of the seat at relative position p into its river, each followed by a
// draw of the right-hand seat; returns the images laid, in order.
std::vector<int16_t> FillRiver(PlayTable& t, long p) {
  // Discard images are 50..74, in laying order.
  std::vector<int16_t> laid;
  for (int16_t i = 0; i < 25; ++i) {
    const int16_t image = static_cast<int16_t>(50 + i);
    t.Hand().LastDiscardImage = image;
    t.Hand().LastDiscardTile = 0x11;
    t.Hand().LastDiscardPos = static_cast<uint8_t>(p);
    // Seat 3's hand is emptied before each draw so the draw always lands in slot 4. This keeps the
    // slot from passing 20, which would end the program.
    t.Seat(3).handCount = 0;
    // Each draw by seat 3 lays the discard set just above into river p.
    jiepai(*t, t.Bit(3), 1, Drawn(0), 0);
    laid.push_back(image);
  }
  return laid;
}

TEST(Deal, NextDrawLaysTheDiscardIntoItsRiverInRowsOfEight) {
  struct Place {
    double left, top;
  };
  struct Case {
    long p;
    int width, height;
    // Tiles 1, 8, 9, 17 and 25 at scale 1.
    Place places[5];
  };
  const Case cases[] = {
      {0, 36, 50, {{358, 438}, {610, 438}, {358, 406}, {358, 374}, {358, 342}}},
      {1, 48, 35, {{287, 238}, {252, 364}, {330, 238}, {373, 238}, {416, 238}}},
      {2, 30, 36, {{635, 238}, {425, 238}, {635, 260}, {635, 282}, {635, 304}}},
      {3, 48, 35, {{758, 438}, {723, 312}, {715, 438}, {672, 438}, {629, 438}}},
  };
  for (const Case& c : cases) {
    PlayTable t;
    const double start = t.Now();
    const std::vector<int16_t> laid = FillRiver(t, c.p);
    // Tiles 1, 8, 9, 17 and 25, counted from zero.
    const long checked[5] = {0, 7, 8, 16, 24};
    for (int k = 0; k < 5; ++k) {
      const Control& tile = t.Tile(laid[static_cast<size_t>(checked[k])]);
      // Example for p = 0: tile 8 at 358 + 7 × 36 = 610, and tile 9 starts row two at 438 − 32 =
      // 406. For p = 1 the row runs 5 left and 18 down per tile, and rows move 43 right.
      EXPECT_DOUBLE_EQ(tile.Left, c.places[k].left) << c.p << " tile " << checked[k] + 1;
      EXPECT_DOUBLE_EQ(tile.Top, c.places[k].top) << c.p << " tile " << checked[k] + 1;
      EXPECT_EQ(tile.Width, c.width);
      EXPECT_EQ(tile.Height, c.height);
    }
    // BlinkCount ends at 3, so the newest discard blinks.
    EXPECT_EQ(t.Hand().BlinkCount, 3);
    EXPECT_EQ(t.Hand().DiscardTaken, 0);
    EXPECT_DOUBLE_EQ(t.Now() - start, 25 * 0.4) << "each draw pauses before the river";
    // Only the right-hand river keeps a count of its tiles.
    EXPECT_EQ(t.Hand().RightDiscardCount, c.p == 3 ? 25 : 0);
  }
}

TEST(Deal, RightRiverKeepsTheOldestTileOfTheNewestRowOnTop) {
  PlayTable t;
  const std::vector<int16_t> laid = FillRiver(t, 3);
  auto z = [&](long i) { return t.Tile(laid[static_cast<size_t>(i)]).ZIndex(); };
  // Row three over row two over row one; within each row the older tile on top.
  for (long i = 17; i < 24; ++i) EXPECT_LT(z(i), z(i - 1)) << i;
  EXPECT_LT(z(8), z(23));
  for (long i = 9; i < 16; ++i) EXPECT_LT(z(i), z(i - 1)) << i;
  EXPECT_LT(z(0), z(15));
  for (long i = 1; i < 8; ++i) EXPECT_LT(z(i), z(i - 1)) << i;
  // The 25th tile is laid and counted but has no entry; it stays behind the rows.
  EXPECT_LT(z(24), z(7));
  // Only 24 entries are recorded in RightDiscards.
  for (long i = 0; i < 24; ++i) EXPECT_EQ(t.Hand().RightDiscards[i], laid[static_cast<size_t>(i)]);
}

TEST(Deal, OwnDiscardWaitsForTheRightHandSeatsDraw) {
  struct Case {
    long drawer;
    uint8_t pos;
    bool moves;
  };
  // Only a draw by seat 3 with LastDiscardPos 0 moves the own discard. Other drawers, or a
  // position outside 0..3, leave it where it was.
  for (Case c : {Case{1, 0, false}, Case{2, 0, false}, Case{3, 0, true}, Case{3, 4, false}}) {
    PlayTable t;
    t.Hand().LastDiscardImage = 100;
    t.Hand().LastDiscardTile = 0x45;
    t.Hand().LastDiscardPos = c.pos;
    t.Tile(100).Move(500, 380);
    const double start = t.Now();
    jiepai(*t, t.Bit(c.drawer), 1, Drawn(0), 0);
    // Every single draw pauses 0.4 s, whether or not a discard is laid.
    EXPECT_DOUBLE_EQ(t.Now() - start, 0.4) << c.drawer;
    EXPECT_EQ(t.Hand().DiscardTaken, 0);
    EXPECT_DOUBLE_EQ(t.Tile(100).Left, c.moves ? 358 : 500) << c.drawer << " " << int(c.pos);
    if (c.moves) {
      EXPECT_DOUBLE_EQ(t.Tile(100).Top, 438);
      // Behind everything but the right-hand seat's tile drawn after it.
      const auto& order = t->ui.Pic1.Children();
      EXPECT_EQ(order[0], &t.SlotImage(3, 4));
      EXPECT_EQ(order[1], &t.Tile(100));
      // The own river cursor advances by one lying tile width, 36.
      EXPECT_EQ(t.Seat(0).riverX, 358 + 36);
    }
  }
}

TEST(Deal, WildTilesLaidAsideStayOverTheLeftColumn) {
  PlayTable t;
  // Two wild tiles laid aside by seat 0 use the SpecialGangImages entries 4 and 5, images 110 and
  // 111.
  t.Seat(0).quenzKongCount = 2;
  t.Hand().SpecialGangImages(0, 4) = 110;
  t.Hand().SpecialGangImages(0, 5) = 111;
  Control& pic1 = t->ui.Pic1;
  auto topTwo = [&] {
    const auto& c = pic1.Children();
    return std::vector<Control*>(c.end() - 2, c.end());
  };
  const std::vector<Control*> laidAside{&t.Tile(110), &t.Tile(111)};
  // Even an empty batch for the left seat lifts the laid-aside images back to the top.
  jiepai(*t, t.Bit(1), 6, Tiles({}), 0);
  EXPECT_EQ(topTwo(), laidAside);
  // Tile 30 is raised over them so the next call has to restack them again.
  t.Tile(30).BringToFront();
  jiepai(*t, t.Bit(1), 1, Drawn(0), 0);
  EXPECT_EQ(topTwo(), laidAside);
  // A flower replacement of the left seat does not restack them; nor does another seat.
  t.Tile(30).BringToFront();
  t.Hand().FlowerPending[1] = 1;
  // A left-seat flower replacement, marked by FlowerPending and the last argument 1, leaves tile
  // 30 on top.
  jiepai(*t, t.Bit(1), 1, Drawn(0), 1);
  EXPECT_EQ(pic1.Children().back(), &t.Tile(30));
  jiepai(*t, t.Bit(2), 1, Drawn(0), 0);
  EXPECT_EQ(pic1.Children().back(), &t.Tile(30));
}

TEST(Deal, OtherSeatsFlowerReplacementHidesTheTailTileOnly) {
  PlayTable t;
  t.Hand().MJFIRST = 2;
  t.Tile(2).Visible = true;
  t.Seat(2).handCount = 13;
  t.Hand().FlowerPending[2] = 1;
  const SeatHand before = t.Seat(2);
  // The opposite seat's flower replacement consumes the tail tile and moves MJFIRST from 2 to 141,
  // while leaving the seat's hand as it was.
  jiepai(*t, t.Bit(2), 1, Drawn(0), 1);
  EXPECT_FALSE(t.Tile(2).Visible);
  EXPECT_EQ(t.Hand().MJFIRST, 141);
  EXPECT_EQ(t.Hand().FlowerPending[2], 0);
  EXPECT_EQ(t.Seat(2), before);
}

TEST(Deal, FailuresEndTheProgram) {
  struct Case {
    const char* name;
    void (*setUp)(PlayTable&);
    long receiver;
    uint8_t count;
    const char* box;  // nullptr: no message, the lobby comes back
  };
  const Case cases[] = {
      {"opposite slot past 20", [](PlayTable& t) { t.Seat(2).handCount = 17; }, 2, 1,
       "error jiepai2"},
      {"own batch past slot 20", [](PlayTable& t) { t.Seat(0).handCount = 12; }, 0, 6,
       "error jiepai0"},
      {"five wild tiles laid aside", [](PlayTable& t) { t.Seat(0).quenzKongCount = 5; }, 1, 1,
       "error jiepai1"},
      {"discard image missing",
       [](PlayTable& t) {
         t.Hand().LastDiscardImage = 150;
         t.Hand().LastDiscardTile = 0x45;
         t.Hand().LastDiscardPos = 2;
       },
       3, 1, nullptr},
  };
  for (const Case& c : cases) {
    PlayTable t;
    c.setUp(t);
    // EndsProgram reports whether the call ended the program. Each case fails inside jiepai.
    EXPECT_TRUE(EndsProgram([&] { jiepai(*t, t.Bit(c.receiver), c.count, Drawn(0), 0); }))
        << c.name;
    // Every failure exits with status 1.
    EXPECT_EQ(t.platform.exitStatus, 1) << c.name;
    if (c.box) {
      ASSERT_EQ(t.platform.messageBoxes.size(), 1u) << c.name;
      EXPECT_EQ(t.platform.messageBoxes[0].text, c.box);
      EXPECT_EQ(t.platform.messageBoxes[0].style, kMbOk);
      // A failure that shows a message box does not restore the lobby. One without a box restores
      // it instead.
      EXPECT_FALSE(t.LobbyRestored()) << c.name;
    } else {
      EXPECT_TRUE(t.platform.messageBoxes.empty()) << c.name;
      EXPECT_TRUE(t.LobbyRestored()) << c.name;
    }
  }
}

}  // namespace
}  // namespace varlemo
