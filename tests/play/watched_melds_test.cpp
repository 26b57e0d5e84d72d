#include <gtest/gtest.h>

#include <vector>

#include "core/tile_geometry.h"
#include "play/hand_line.h"
#include "play/watched_claim.h"
#include "play/watched_melds.h"
#include "protocol/commands.h"
#include "watched_table.h"

namespace varlemo {
namespace {

using testing::WatchedTable;

// The claims come through the watched claim display, before the table is restored, so that
// nothing is announced and nothing blocks; the meld sizes are those it sets.
struct MeldTable : WatchedTable {
  using WatchedTable::WatchedTable;
  void Claim(long v, int16_t action, const ClaimTiles& tiles) {
    ShowClaimWatched(*client, action, Bit(v), tiles);
  }
  TilePlace At(long v, long slot) { return WatchedMeldPlace(state(), v, slot); }
  TilePlace PlaceOf(long image) { return {Tile(image).Left, Tile(image).Top}; }
};

long Face(int16_t tile, long view) {
  return MeldFace(tile, view);
}

TEST(WatchedMelds, AChiOnTheRightSeatsDiscardTakesItBackOutOfItsRiver) {
  MeldTable t;
  t.Hand().LastDiscardPos = 3;
  t.Hand().RightDiscardCount = 5;
  const ClaimTiles tiles{0x81, 0x82, 0x83};
  t.Claim(2, ActChi, tiles);
  EXPECT_EQ(t.Hand().RightDiscardCount, 4);
  EXPECT_EQ(t.Seat(3).riverX, 600);
  EXPECT_EQ(t.Seat(3).riverY, 200);
  const SeatHand& seat = t.Seat(2);
  // Slots 2..4: the first two concealed tiles and the discard; a chi writes no kind.
  const int16_t images[3] = {44, 45, WatchedTable::kDiscardImage};
  for (long j = 0; j < 3; ++j) {
    const long slot = 2 + j;
    EXPECT_EQ(seat.mj[slot].ind, images[j]) << slot;
    EXPECT_EQ(t.PlaceOf(images[j]), t.At(2, slot)) << slot;
    EXPECT_EQ(t.Face(images[j]), Face(tiles[static_cast<size_t>(j)], 2)) << slot;
    EXPECT_EQ(t.Tile(images[j]).Width, 34);
    EXPECT_EQ(t.Tile(images[j]).Height, 40);
  }
  EXPECT_EQ(seat.mj[2].typ, TypHand);
  EXPECT_EQ(seat.mj[4].typ, TypHand);
  // The third concealed tile moved to the new last slot, and stands there in the line.
  EXPECT_EQ(seat.handStart, 7);
  EXPECT_EQ(seat.handCount, 11);
  EXPECT_EQ(seat.meldPos, 7);
  EXPECT_EQ(seat.mj[17].ind, 46);
  EXPECT_EQ(t.PlaceOf(46), HandSlotPlace(t.state(), 2, 17, 36));
}

TEST(WatchedMelds, PengsFillTheWatchedSeatFromSlotOneAndTheOthersFromSlotTwo) {
  struct Case {
    long v;
    long first;
    TilePlace firstPlace;  // relative to the seat's hand origin
    double lastLeft, lastTop;
  };
  for (const Case c : {Case{0, 1, {43, 0}, 0, 0}, Case{1, 2, {-10, 36}, -85, 17 * 17.5},
                       Case{3, 2, {-20, -36}, -90, -18 * 17.5}}) {
    MeldTable t;
    const ClaimTiles tiles{0x83, 0x83, 0x83};
    t.Claim(c.v, ActPeng, tiles);
    const SeatHand& seat = t.Seat(c.v);
    for (long slot = c.first; slot < c.first + 3; ++slot) {
      EXPECT_EQ(seat.mj[slot].typ, TypPeng) << c.v;
      EXPECT_EQ(seat.mj[slot].value, 0x83) << c.v;
      EXPECT_EQ(t.Face(seat.mj[slot].ind), Face(0x83, c.v)) << c.v;
    }
    const TilePlace first = t.PlaceOf(seat.mj[c.first].ind);
    EXPECT_EQ(first.left - seat.handX, c.firstPlace.left) << c.v;
    EXPECT_EQ(first.top - seat.handY, c.firstPlace.top) << c.v;
    EXPECT_EQ(seat.meldPos, c.first + 5) << c.v;
    if (c.v == 0) continue;  // the watched seat's concealed tiles stay
    // The side seats' last concealed tile stands at slot 17 of the line (35 wide).
    const TilePlace last = t.PlaceOf(seat.mj[17].ind);
    EXPECT_EQ(last.left - seat.handX, c.lastLeft) << c.v;
    EXPECT_EQ(last.top - seat.handY, c.lastTop) << c.v;
  }
}

TEST(WatchedMelds, KongsRaiseTheirFourthTileAndAnotherSeatsConcealedKongLiesFaceDown) {
  struct Case {
    const char* name;
    long v;
    int16_t action;
    int16_t fourth;
    long face;  // of every tile of the kong
    int handCount;
  };
  const Case cases[] = {
      {"exposed, left", 1, ActMingGang, WatchedTable::kDiscardImage, Face(0x83, 1), 10},
      {"concealed, right", 3, ActAnGang, 76, 116, 9},
      {"concealed, opposite", 2, ActAnGang, 56, 80, 9},
      {"concealed, watched seat", 0, ActAnGang, 16, Face(0x83, 0), 9},
  };
  for (const Case& c : cases) {
    MeldTable t;
    t.Hand().DrawFromHead = -1;
    t.Claim(c.v, c.action, {0x83, 0x83, 0x83});
    const SeatHand& seat = t.Seat(c.v);
    const long first = c.v == 0 ? 1 : 2;
    EXPECT_EQ(t.Hand().DrawFromHead, 0) << c.name;
    EXPECT_EQ(t.Hand().LastDiscardImage, c.fourth) << c.name;
    EXPECT_EQ(seat.handCount, c.handCount) << c.name;
    EXPECT_EQ(seat.handStart, 7) << c.name;
    EXPECT_EQ(seat.meldPos, first + 5) << c.name;
    // The slots take the first three concealed tiles from the back: slot first + 2 the first.
    EXPECT_EQ(seat.mj[first + 2].ind, 20 * c.v + 4) << c.name;
    EXPECT_EQ(seat.mj[first].ind, 20 * c.v + 6) << c.name;
    for (long slot = first; slot < first + 3; ++slot) {
      EXPECT_EQ(t.SlotFace(c.v, slot), c.face) << c.name;
      EXPECT_EQ(t.PlaceOf(seat.mj[slot].ind), t.At(c.v, slot)) << c.name;
    }
    EXPECT_EQ(t.Face(c.fourth), c.face) << c.name;
    const TilePlace middle = t.At(c.v, first + 1);
    const double raisedTop = c.v == 1 || c.v == 3 ? middle.top - 18 : seat.handY - 18;
    EXPECT_EQ(t.PlaceOf(c.fourth), (TilePlace{middle.left, raisedTop})) << c.name;
    EXPECT_EQ(seat.mj[first].typ, TypHand) << c.name;  // a kong records no kind
  }
}

TEST(WatchedMelds, RedDragonsAndWildTilesPileOnTheirSlots) {
  MeldTable t;
  t.Hand().WildTile = 0x27;
  SeatHand& left = t.Seat(1);
  t.Claim(1, ActJiaGang, {0, 0, 0x15});
  EXPECT_EQ(left.mj[0].ind, 36);  // the first red dragon is kept in slot 0
  left.mj[16].ind = 120;          // the next tile drawn into the last slot
  left.handCount = 13;
  t.Claim(1, ActJiaGang, {0, 0, 0x15});
  EXPECT_EQ(left.mj[0].ind, 36);
  EXPECT_EQ(left.redKongCount, 2);
  EXPECT_EQ(t.Hand().SpecialGangImages(1, 0), 36);
  EXPECT_EQ(t.Hand().SpecialGangImages(1, 1), 120);
  EXPECT_EQ(t.PlaceOf(36), (TilePlace{double(left.handX), double(left.handY)}));
  EXPECT_EQ(t.PlaceOf(120), (TilePlace{double(left.handX), left.handY - 18.0}));
  EXPECT_EQ(t.Face(120), Face(0x15, 1));
  EXPECT_GT(t.Tile(120).ZIndex(), t.Tile(36).ZIndex());  // the second over the first
  EXPECT_EQ(left.handCount, 12);
  EXPECT_EQ(left.meldPos, 4);
  EXPECT_EQ(t.Hand().DrawFromHead, 0);

  // The right seat's wild tiles, 17 unscaled pixels in its Top; the opposite seat's piles are
  // never listed.
  t.Claim(3, ActJiaGang, {0, 0, 0x27});
  const SeatHand& right = t.Seat(3);
  EXPECT_EQ(t.Hand().SpecialGangImages(3, 4), 76);
  EXPECT_EQ(t.PlaceOf(76), (TilePlace{right.handX - 15.0, right.handY - (35.0 - 17)}));
  EXPECT_EQ(right.quenzKongCount, 1);
  const auto listed = t.Hand().SpecialGangImages;
  t.Claim(2, ActJiaGang, {0, 0, 0x15});
  t.Claim(2, ActJiaGang, {0, 0, 0x27});
  EXPECT_TRUE(t.Hand().SpecialGangImages == listed);
  EXPECT_EQ(t.PlaceOf(55), (TilePlace{t.Seat(2).handX - 34.0, double(t.Seat(2).handY)}));
}

// A set holds four red dragons: a fifth would be listed over the first wild tile.
TEST(WatchedMelds, AFifthTileOnAPileEndsTheProgram) {
  MeldTable t;
  t.Seat(1).redKongCount = 4;
  EXPECT_TRUE(testing::EndsProgram([&] { t.Claim(1, ActJiaGang, {0, 0, 0x15}); }));
  EXPECT_TRUE(t.LobbyRestored());
  EXPECT_EQ(t.Hand().SpecialGangImages(1, 4), 0);
}

TEST(WatchedMelds, AnAddedKongGoesOverItsPengOrStaysWhereItStood) {
  MeldTable t;
  t.Claim(0, ActPeng, {0x83, 0x83, 0x83});
  t.Hand().LastDiscardImage = 141;
  SeatHand& own = t.Seat(0);
  own.mj[7].value = own.mj[8].value = 0x22;
  t.Claim(0, ActPeng, {0x22, 0x22, 0x22});
  ASSERT_EQ(own.meldPos, 9);
  // The latest peng's first slot is meldPos - 5.
  const int16_t laid = own.mj[own.handStart + own.handCount - 1].ind;
  t.Claim(0, ActJiaGang, {0, 0, 0x22});
  EXPECT_EQ(t.PlaceOf(laid), (TilePlace{t.At(0, 5).left, own.handY - 18.0}));
  EXPECT_EQ(t.Face(laid), Face(0x22, 0));
  EXPECT_EQ(own.meldPos, 9);

  // A chi records no kind: a tile of it added later stays where it stood, with its picture.
  MeldTable chi;
  chi.Claim(2, ActChi, {0x81, 0x82, 0x83});
  SeatHand& seat = chi.Seat(2);
  const int16_t standing = seat.mj[seat.handStart + seat.handCount - 1].ind;
  const TilePlace before = chi.PlaceOf(standing);
  const long face = chi.Face(standing);
  chi.Claim(2, ActJiaGang, {0, 0, 0x81});
  EXPECT_EQ(chi.PlaceOf(standing), before);
  EXPECT_EQ(chi.Face(standing), face);
  EXPECT_EQ(seat.handCount, 10);
}

TEST(WatchedMelds, ASideSeatsColumnIsShownAgainTileByTile) {
  for (long v : {1L, 3L}) {
    MeldTable t;
    for (long image : {9, 7, 11, 8, 10}) t.Tile(20 * v + image).BringToFront();
    t.Claim(v, ActHu, {});
    for (long slot = 5; slot < 17; ++slot) {
      EXPECT_TRUE(t.SlotImage(v, slot).Visible);
      const int step = t.SlotImage(v, slot).ZIndex() - t.SlotImage(v, slot - 1).ZIndex();
      EXPECT_EQ(step, v == 1 ? 1 : -1) << v << " " << slot;
    }
  }
}

}  // namespace
}  // namespace varlemo
