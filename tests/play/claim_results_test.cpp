#include <gtest/gtest.h>

#include <vector>

#include "core/tile_sizes.h"
#include "play/claim_announcement.h"
#include "play/claim_senders.h"
#include "play/hand_line.h"
#include "play_table.h"
#include "protocol/commands.h"

namespace varlemo {
namespace {

using testing::EndsProgram;
using testing::PlayTable;

constexpr int16_t kDiscardImage = 140;

// A table in the middle of a hand: every seat stands thirteen tiles in slots 4..16 of its line
// (the own face up, the others' backs), tile slot - 4 of the list below unless a test changes
// it, and the claimed discard lies on offer.
struct ResultTable : PlayTable {
  static constexpr int16_t kTiles[13] = {0x83, 0x83, 0x41, 0x42, 0x43, 0x44, 0x45,
                                         0x21, 0x22, 0x23, 0x11, 0x12, 0x13};

  explicit ResultTable(float scale = 1.0f) : PlayTable(scale) {
    for (long v = 0; v <= 3; ++v) Deal(v, {});
  }

  // The image of slot `slot` of seat v as dealt.
  static int16_t Image(long v, long slot) {
    return static_cast<int16_t>((v == 0 ? 100 : 20 * v) + slot);
  }

  // Deals seat v's thirteen tiles again with some replaced.
  void Deal(long v, std::vector<std::pair<long, int16_t>> changes) {
    SetTileSizes(state(), kStandingTiles);
    SeatHand& seat = Seat(v);
    seat.handStart = 4;
    seat.handCount = 13;
    for (long slot = 4; slot <= 16; ++slot) {
      int16_t tile = kTiles[slot - 4];
      for (auto [at, changed] : changes)
        if (at == slot) tile = changed;
      seat.mj[slot] = MjCard{TypHand, tile, Image(v, slot)};
      const TilePlace place = HandSlotPlace(state(), v, slot);
      Tile(Image(v, slot)).Move(place.left, place.top, Hand().TileWidth[v], Hand().TileHeight[v]);
      ShowTilePicture(*client, Image(v, slot),
                      static_cast<int16_t>(v == 0 ? TileFaceOf(tile, 4) : StandingBackFace(v)));
    }
  }

  void Offer(int16_t tile) {
    Hand().LastDiscardTile = tile;
    Hand().LastDiscardImage = kDiscardImage;
    ShowTilePicture(*client, kDiscardImage, TileFaceOf(tile, 0));
    Tile(kDiscardImage).Move(494, 345, 36, 50);
  }

  void Claim(long v, int16_t action, const ClaimTiles& tiles) {
    ShowClaim(*client, action, Bit(v), tiles);
  }

  int Z(long image) { return Tile(image).ZIndex(); }
};

struct Place {
  double left, top;
};

void ExpectAt(ResultTable& t, long image, Place p, double width, double height, const char* what) {
  const Control& tile = t.Tile(image);
  EXPECT_DOUBLE_EQ(tile.Left, p.left) << what << " image " << image;
  EXPECT_DOUBLE_EQ(tile.Top, p.top) << what << " image " << image;
  EXPECT_EQ(tile.Width, width) << what << " image " << image;
  EXPECT_EQ(tile.Height, height) << what << " image " << image;
  EXPECT_TRUE(tile.Visible) << what << " image " << image;
}

// The left seat pengs the 3 of dots as its first meld: its two front tiles and the discard take
// slots 2..4, face up, in front of each other in slot order; the third front tile moves to the
// end of the row, a step apart.
TEST(ChiPengResult, TheLeftSeatsFirstPeng) {
  ResultTable t;
  t.Offer(0x83);
  t.Claim(1, ActPeng, {0x83, 0x83, 0x83});
  const SeatHand& seat = t.Seat(1);
  const int16_t images[3] = {ResultTable::Image(1, 4), ResultTable::Image(1, 5), kDiscardImage};
  const Place places[3] = {{153, 228}, {148, 246}, {143, 264}};
  for (long k = 0; k < 3; ++k) {
    EXPECT_EQ(seat.mj[2 + k], (MjCard{TypPeng, 0x83, images[k]})) << k;
    ExpectAt(t, images[k], places[k], 45, 35, "peng");
    EXPECT_EQ(t.Face(images[k]), 65) << k;
  }
  EXPECT_LT(t.Z(images[0]), t.Z(images[1]));
  EXPECT_LT(t.Z(images[1]), t.Z(images[2]));
  EXPECT_EQ(seat.mj[17].ind, ResultTable::Image(1, 6));
  const Control& moved = t.Tile(ResultTable::Image(1, 6));
  const Control& before = t.Tile(ResultTable::Image(1, 16));
  EXPECT_DOUBLE_EQ(moved.Left, before.Left - 5);
  EXPECT_DOUBLE_EQ(moved.Top, before.Top + 29.25);
  EXPECT_EQ(seat.handStart, 7);
  EXPECT_EQ(seat.handCount, 11);
  EXPECT_EQ(seat.meldPos, 7);
}

// The opposite seat's chi: faces of view 2 from right to left, the meld slots keep what they
// copied (a chi is not recorded as one), and the moved tile stands 0.3 tile widths further left.
TEST(ChiPengResult, TheOppositeSeatsChi) {
  ResultTable t;
  t.Offer(0x45);
  t.Claim(2, ActChi, {0x43, 0x44, 0x45});
  const SeatHand& seat = t.Seat(2);
  const int16_t images[3] = {ResultTable::Image(2, 4), ResultTable::Image(2, 5), kDiscardImage};
  const Place places[3] = {{774, 122}, {740, 122}, {706, 122}};
  const int16_t faces[3] = {92, 93, 94};
  for (long k = 0; k < 3; ++k) {
    ExpectAt(t, images[k], places[k], 34, 40, "chi");
    EXPECT_EQ(t.Face(images[k]), faces[k]) << k;
  }
  EXPECT_EQ(seat.mj[2], (MjCard{TypHand, 0x83, images[0]}));
  EXPECT_EQ(seat.mj[3], (MjCard{TypHand, 0x83, images[1]}));
  EXPECT_EQ(seat.mj[4], (MjCard{TypHand, 0x83, kDiscardImage}));
  const Control& moved = t.Tile(ResultTable::Image(2, 6));
  EXPECT_DOUBLE_EQ(moved.Left, 842 - 18.3 * 34);
  EXPECT_DOUBLE_EQ(moved.Top, 122);
  EXPECT_EQ(t.state().claim.ChiLockPending, 0);
}

// The right seat's peng: its meld tiles behind each other in slot order, and its concealed row
// restacked behind them.
TEST(ChiPengResult, TheRightSeatsPengGoesBehind) {
  ResultTable t;
  t.Offer(0x83);
  t.Claim(3, ActPeng, {0x83, 0x83, 0x83});
  const SeatHand& seat = t.Seat(3);
  EXPECT_LT(t.Z(seat.mj[4].ind), t.Z(seat.mj[3].ind));
  EXPECT_LT(t.Z(seat.mj[3].ind), t.Z(seat.mj[2].ind));
  for (long slot = seat.handStart; slot < seat.handStart + seat.handCount; ++slot)
    EXPECT_LT(t.Z(seat.mj[slot].ind), t.Z(seat.mj[4].ind)) << slot;
  EXPECT_EQ(t->ui.Pic1.Children().front(), &t.SlotImage(3, 17));
  ExpectAt(t, seat.mj[2].ind, {922, 524}, 45, 35, "right peng");
}

// Own chi and peng: the own layout lays the meld out, then the record moves on; only a chi locks
// the hand for the discard that follows.
TEST(ChiPengResult, OwnChiAndPeng) {
  for (int16_t action : {ActChi, ActPeng}) {
    ResultTable t;
    const bool chi = action == ActChi;
    t.Offer(chi ? 0x44 : 0x83);
    if (chi) {
      t.state().claim.ChiOptions[0] = 8;  // 0x43 and 0x45
      t.state().claim.ChiOptions[1] = 10;
      SendChi(*t, 8, 10);
      t.Claim(0, ActChi, {0x43, 0x45, 0x44});
    } else {
      SendPeng(*t, 0x83);
      t.Claim(0, ActPeng, {0x83, 0x83, 0x83});
    }
    const SeatHand& own = t.Seat(0);
    EXPECT_DOUBLE_EQ(t.SlotImage(0, 1).Left, 105) << action;
    EXPECT_DOUBLE_EQ(t.SlotImage(0, 3).Left, 191) << action;
    EXPECT_EQ(t.SlotImage(0, 3).Width, 45);
    EXPECT_EQ(own.mj[3].ind, kDiscardImage);
    EXPECT_EQ(t.SlotFace(0, 3), TileFaceOf(chi ? 0x44 : 0x83, 0)) << action;
    EXPECT_EQ(own.handCount, 11);
    EXPECT_EQ(own.handStart, 7);
    EXPECT_EQ(own.meldPos, 6);
    EXPECT_DOUBLE_EQ(t.SlotImage(0, 7).Left, 19 + 7 * 48);
    EXPECT_EQ(t.state().claim.ChiLockPending, chi ? -1 : 0) << action;
  }
}

// Exposed and concealed kongs of the opposite seat as its first meld: the exposed kong shows four
// faces with the discard on top; the concealed one three backs with the last concealed tile's
// face on top, remembered in the concealed-kong list.
TEST(KongResult, TheOppositeSeatsKongs) {
  for (int16_t action : {ActMingGang, ActAnGang}) {
    ResultTable t;
    const bool concealed = action == ActAnGang;
    t.Deal(2, {{4, 0x47}, {5, 0x47}, {6, 0x47}, {16, 0x47}});
    t.Offer(concealed ? 0x29 : 0x47);
    t.Claim(2, action, {0x47, 0x47, 0x47});
    const SeatHand& seat = t.Seat(2);
    const int16_t fourth = concealed ? ResultTable::Image(2, 16) : kDiscardImage;
    const Place places[3] = {{774, 122}, {740, 122}, {706, 122}};
    for (long k = 0; k < 3; ++k) {
      EXPECT_EQ(seat.mj[2 + k].ind, ResultTable::Image(2, 6 - k)) << action;
      ExpectAt(t, seat.mj[2 + k].ind, places[k], 34, 40, "kong");
      EXPECT_EQ(t.SlotFace(2, 2 + k), concealed ? 80 : 96) << action;
    }
    ExpectAt(t, fourth, {740, 104}, 34, 40, "fourth");
    EXPECT_EQ(t.Face(fourth), 96);
    EXPECT_EQ(t.Hand().LastDiscardImage, fourth);
    EXPECT_EQ(t.Hand().LastDiscardTile, concealed ? 0x29 : 0x47);
    EXPECT_EQ(seat.handStart, 7);
    EXPECT_EQ(seat.handCount, concealed ? 9 : 10);
    EXPECT_EQ(seat.meldPos, 7);
    EXPECT_EQ(t.Hand().DrawFromHead, 0);
    EXPECT_EQ(t.Hand().DiscardTaken, -1);
    EXPECT_EQ(t.Hand().HiddenGangCount, concealed ? 1 : 0);
    if (concealed) {
      EXPECT_EQ(t.Hand().HiddenGangImages[0], fourth);
      EXPECT_EQ(t.Hand().HiddenGangTiles[0], 0x47);
      EXPECT_EQ(t.Hand().HiddenGangPos[0], 2);
    }
  }
}

// The right seat's concealed kong: three backs 116 sent behind each other in slot order, the
// fourth face up in front, 18 pixels above the middle back.
TEST(KongResult, TheRightSeatsConcealedKong) {
  ResultTable t;
  t.Deal(3, {{4, 0x29}, {5, 0x29}, {6, 0x29}, {16, 0x29}});
  t.Offer(0x11);
  t.Claim(3, ActAnGang, {0x29, 0x29, 0x29});
  const SeatHand& seat = t.Seat(3);
  for (long slot = 2; slot <= 4; ++slot) EXPECT_EQ(t.SlotFace(3, slot), 116) << slot;
  EXPECT_LT(t.Z(seat.mj[4].ind), t.Z(seat.mj[3].ind));
  EXPECT_LT(t.Z(seat.mj[3].ind), t.Z(seat.mj[2].ind));
  const int16_t fourth = ResultTable::Image(3, 16);
  const Control& middle = t.SlotImage(3, 3);
  ExpectAt(t, fourth, {middle.Left, middle.Top - 18}, 45, 35, "fourth");
  EXPECT_EQ(t.Face(fourth), 3 * 36 + 9 + 8);
  EXPECT_GT(t.Z(fourth), t.Z(seat.mj[2].ind));
  EXPECT_EQ(t.Hand().HiddenGangPos[0], 3);
}

// Own kongs: the meld images take the lying size before the own layout runs, the record moves
// on, and the concealed-kong list stays empty.
TEST(KongResult, OwnKongs) {
  for (int16_t action : {ActMingGang, ActAnGang}) {
    ResultTable t;
    const bool concealed = action == ActAnGang;
    t.Deal(0, {{8, 0x47}, {9, 0x47}, {10, 0x47}, {11, concealed ? 0x47 : 0x21}});
    t.Offer(concealed ? 0x29 : 0x47);
    t.state().claim.GangOptions[0] = 8;
    if (concealed)
      SendAnGang(*t, 8);
    else
      SendMingGang(*t, 8);
    t.Claim(0, action, {0x47, 0x47, 0x47});
    const SeatHand& own = t.Seat(0);
    for (long slot = 1; slot <= 3; ++slot) {
      EXPECT_EQ(t.SlotImage(0, slot).Width, 45) << action;
      EXPECT_EQ(t.SlotImage(0, slot).Height, 60) << action;
    }
    const int16_t fourth = concealed ? ResultTable::Image(0, 11) : kDiscardImage;
    ExpectAt(t, fourth, {148, 546}, 45, 60, "own fourth");
    EXPECT_EQ(t.Hand().LastDiscardImage, fourth);
    EXPECT_EQ(own.handCount, concealed ? 9 : 10);
    EXPECT_EQ(own.handStart, 7);
    EXPECT_EQ(own.meldPos, 6);
    EXPECT_EQ(t.Hand().HiddenGangCount, 0);
    EXPECT_EQ(t.Hand().DrawFromHead, 0);
    EXPECT_EQ(t.Hand().DiscardTaken, -1);
  }
}

// Sixteen concealed kongs of the other seats fill the list; a seventeenth ends the program.
TEST(KongResult, TheConcealedKongListHoldsSixteen) {
  ResultTable t;
  t.Deal(1, {{4, 0x29}, {5, 0x29}, {6, 0x29}, {16, 0x29}});
  t.Hand().HiddenGangCount = 16;
  EXPECT_TRUE(EndsProgram([&] { t.Claim(1, ActAnGang, {0x29, 0x29, 0x29}); }));
  EXPECT_FALSE(t.LobbyRestored());
}

// A tile added to the seat's peng of the 3 of dots in slots 2..4: the seat's last concealed tile
// is laid over the peng's middle tile and becomes the tile on offer; meldPos stays.
TEST(SingleKongResult, AddedToAnotherSeatsPeng) {
  struct Case {
    long v;
    long face;
  };
  for (Case c : {Case{1, 65}, Case{2, 101}, Case{3, 137}}) {
    ResultTable t;
    t.Offer(0x83);
    t.Claim(c.v, ActPeng, {0x83, 0x83, 0x83});
    const int16_t laid = t.Seat(c.v).mj[17].ind;
    t.Claim(c.v, ActJiaGang, {0, 0, 0x83});
    const SeatHand& seat = t.Seat(c.v);
    Place want{148, 229};
    if (c.v == 2) want = {740, 104};
    if (c.v == 3) want = {t.SlotImage(3, 3).Left, 489};
    ExpectAt(t, laid, want, c.v == 2 ? 34 : 45, c.v == 2 ? 40 : 35, "added");
    EXPECT_EQ(t.Face(laid), c.face) << c.v;
    EXPECT_EQ(seat.mj[5].ind, laid) << c.v;
    EXPECT_EQ(t.Hand().LastDiscardImage, laid);
    EXPECT_EQ(t.Hand().LastDiscardTile, 0x83);
    EXPECT_EQ(seat.handCount, 10) << c.v;
    EXPECT_EQ(seat.meldPos, 7) << c.v;
    EXPECT_EQ(t.Hand().DrawFromHead, 0);
    EXPECT_EQ(t.Hand().DiscardTaken, -1);
  }
}

// A red dragon laid aside by another seat keeps its place and picture and is shown again; the
// seat's first one while no restore counted any is kept in slot 0, a second overwriting it. The
// wild tile is laid aside the same way without the copy.
TEST(SingleKongResult, RedDragonsAndTheWildTileLaidAside) {
  ResultTable t;
  t.Hand().WildTile = 0x27;
  t.Deal(3, {{13, 0x15}, {14, 0x27}, {15, 0x15}, {16, 0x15}});
  t.Offer(0x11);
  const int16_t first = ResultTable::Image(3, 16);
  const double left = t.Tile(first).Left, top = t.Tile(first).Top;
  const Picture picture = t.Tile(first).picture;
  t.Claim(3, ActJiaGang, {0, 0, 0x15});
  SeatHand& seat = t.Seat(3);
  ExpectAt(t, first, {left, top}, 45, 35, "red dragon");
  EXPECT_EQ(t.Tile(first).picture, picture);
  EXPECT_EQ(seat.mj[0], (MjCard{TypHand, 0x15, first}));
  EXPECT_EQ(seat.mj[2].ind, first);
  EXPECT_EQ(seat.handCount, 12);
  EXPECT_EQ(t.Hand().LastDiscardTile, 0x15);
  EXPECT_EQ(t.Hand().LastDiscardImage, first);

  // The second red dragon overwrites the same slots.
  t.Claim(3, ActJiaGang, {0, 0, 0x15});
  EXPECT_EQ(seat.mj[0].ind, ResultTable::Image(3, 15));
  EXPECT_EQ(seat.mj[2].ind, ResultTable::Image(3, 15));
  EXPECT_EQ(seat.meldPos, 4);

  // The wild tile: no copy into slot 0.
  t.Claim(3, ActJiaGang, {0, 0, 0x27});
  EXPECT_EQ(seat.mj[0].ind, ResultTable::Image(3, 15));
  EXPECT_EQ(seat.mj[2], (MjCard{TypHand, 0x27, ResultTable::Image(3, 14)}));
  EXPECT_EQ(seat.handCount, 10);
  EXPECT_TRUE(t.Tile(ResultTable::Image(3, 14)).Visible);

  // Nor a red dragon once a restore has counted one.
  seat.redKongCount = 1;
  t.Claim(3, ActJiaGang, {0, 0, 0x15});
  EXPECT_EQ(seat.mj[0].ind, ResultTable::Image(3, 15));
  EXPECT_EQ(seat.mj[2].ind, ResultTable::Image(3, 13));
}

// The own added kong: the laid tile leaves the hand row and lies raised over the own peng's
// middle tile, face up, as the tile on offer.
TEST(SingleKongResult, AddedToTheOwnPeng) {
  ResultTable t;
  t.Deal(0, {{12, 0x83}});
  t.Offer(0x83);
  SendPeng(*t, 0x83);
  t.Claim(0, ActPeng, {0x83, 0x83, 0x83});
  const SeatHand& own = t.Seat(0);
  long slot = own.handStart;
  while (own.mj[slot].value != 0x83) ++slot;
  const int16_t laid = own.mj[slot].ind;
  t.state().claim.GangOptions[0] = static_cast<int16_t>(slot);
  SendJiaGang(*t, static_cast<int16_t>(slot));
  t.Claim(0, ActJiaGang, {0, 0, 0x83});
  ExpectAt(t, laid, {148, 546}, 45, 60, "own added");
  EXPECT_EQ(t.Face(laid), TileFaceOf(0x83, 0));
  EXPECT_EQ(t.Hand().LastDiscardImage, laid);
  EXPECT_EQ(t.Hand().LastDiscardTile, 0x83);
  EXPECT_EQ(own.handCount, 10);
  EXPECT_EQ(own.meldPos, 6);
  EXPECT_DOUBLE_EQ(t.SlotImage(0, slot).Left, 19 + slot * 48);
}

// An own claim the client never sent finds no meld in its slots: the program ends at once.
TEST(ChiPengResult, AnUnsentOwnClaimEndsTheProgram) {
  ResultTable t;
  t.Offer(0x83);
  EXPECT_TRUE(EndsProgram([&] { t.Claim(0, ActPeng, {0x83, 0x83, 0x83}); }));
  EXPECT_FALSE(t.LobbyRestored());
  EXPECT_TRUE(t.platform.messageBoxes.empty());
}

}  // namespace
}  // namespace varlemo
