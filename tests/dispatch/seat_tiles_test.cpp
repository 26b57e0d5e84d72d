#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tiles.h"
#include "dispatch/dispatch_fixture.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::ServerFrame;

constexpr uint8_t kRed = 0x15, kFiveDots = 0x85, kNineBamboo = 0x29, kEast = 0x11;

// One seat tiles report: the seat by its place on the table, its river length, the head and
// tail figures and the tiles shown and concealed.
struct Report {
  long pos;
  uint8_t aux = 0;
  uint8_t head = 0, tail = 0;
  std::vector<uint8_t> shown = {};
  std::vector<uint8_t> concealed = {};
};

// A table of the player at server seat 0 that has taken the table state: wild tile, flipped
// tile, then the wall head and tail the reports start from.
struct RestoreTable : DispatchTable {
  explicit RestoreTable(int16_t head = 60, int16_t tail = 20, uint8_t wild = kEast,
                        float scale = 1.0f)
      : DispatchTable(scale) {
    for (long p = 0; p <= 3; ++p) Seat(p).seat = Bit(p);
    Dispatch(ServerFrame(CmdTableState, 1, {3, 4, wild, 0x83}));
    state().hand.MJPOINT = head;
    state().hand.MJFIRST = tail;
  }
  static uint8_t Bit(long pos) { return static_cast<uint8_t>(1 << ((4 - pos) & 3)); }
  SeatHand& Seat(long p) { return state().custom[p]; }
  Seating& Series() { return state().seating; }
  // Sends a report; the pairs carry noise in the low nibble of their kind byte, which is not
  // read, and pairs of other kinds, which are ignored.
  bool Send(const Report& r) {
    std::vector<uint8_t> pairs = {0x30, kFiveDots, 0x00, kRed};
    for (uint8_t c : r.concealed) pairs.insert(pairs.end(), {0x1C, c});
    for (uint8_t c : r.shown) pairs.insert(pairs.end(), {0x2A, c});
    Frame f = ServerFrame(CmdSeatTiles, Bit(r.pos), {0, r.head, 0, r.tail}, {{16, pairs}});
    f[7] = r.aux;
    return Dispatch(f);
  }
  void SendAll(const std::vector<Report>& reports) {
    for (const Report& r : reports) EXPECT_FALSE(Send(r));
  }
  // The face an image shows (its picture's resource id mapped back), -1 for none.
  long Face(long image) {
    const int id = Tile(image).picture.resourceId;
    return id >= 201 && id < 381 ? id - 201 : -1;
  }
  double HandX(long p) { return Seat(p).handX; }
  double HandY(long p) { return Seat(p).handY; }
};

long FaceIn(long view, uint8_t code) {
  return TileFace(view, BitToIndex(static_cast<uint8_t>(code >> 4)), code & 15);
}

TEST(SeatTiles, AReportWithoutTilesOnlyCountsTheSeries) {
  RestoreTable t;
  t.state().pinfo[0].showHand = -1;
  const SeatHand before = t.Seat(1);
  EXPECT_FALSE(t.Send({.pos = 1, .aux = 5, .head = 30, .tail = 9}));
  EXPECT_EQ(t.Series().RestoreCounts[1], 5);
  EXPECT_EQ(t.Series().SeatPacketCount, 1);
  EXPECT_EQ(t.Series().RestoreHeadMax, 30);
  EXPECT_EQ(t.Series().RestoreTailMin, 9);
  EXPECT_EQ(t.Series().RestoreWallIndex, 0);
  EXPECT_EQ(t.Seat(1), before);
  EXPECT_EQ(t.state().pinfo[0].showHand, -1) << "another seat's report leaves it";
  for (long i = 0; i < 144; ++i) EXPECT_FALSE(t.Tile(i).Visible) << i;
  t.Send({.pos = 0});
  EXPECT_EQ(t.state().pinfo[0].showHand, 0);
  EXPECT_EQ(t.Series().SeatPacketCount, 2);
}

// Four equal shown tiles: three side by side, the fourth on the second raised by 17 pixels;
// the meld position moves three slots, and four slots carry the peng mark.
TEST(SeatTiles, FourEqualShownTilesFormOneKong) {
  RestoreTable t(60);
  t.Send({.pos = 0, .shown = {kFiveDots, kFiveDots, kFiveDots, kFiveDots}});
  const SeatHand& own = t.Seat(0);
  for (long m = 3; m <= 6; ++m) EXPECT_EQ(own.mj[m].typ, TypPeng) << m;
  EXPECT_EQ(own.mj[7].typ, TypNone);
  for (long k = 0; k < 3; ++k) {
    EXPECT_EQ(own.mj[3 + k], (MjCard{TypPeng, kFiveDots, static_cast<int16_t>(60 + k)}));
    EXPECT_DOUBLE_EQ(t.Tile(60 + k).Left, t.HandX(0) + 43 * (k + 1));
    EXPECT_DOUBLE_EQ(t.Tile(60 + k).Top, t.HandY(0));
  }
  EXPECT_EQ(own.mj[6].ind, 63);
  EXPECT_DOUBLE_EQ(t.Tile(63).Left, t.Tile(61).Left);
  EXPECT_DOUBLE_EQ(t.Tile(63).Top, t.HandY(0) - 17);
  EXPECT_GT(t.Tile(63).ZIndex(), t.Tile(62).ZIndex());
  for (long i = 60; i <= 63; ++i) {
    EXPECT_EQ(t.Face(i), FaceIn(0, kFiveDots));
    EXPECT_EQ(t.Tile(i).Width, 45);
    EXPECT_EQ(t.Tile(i).Height, 56);
    EXPECT_TRUE(t.Tile(i).Visible);
  }
  EXPECT_EQ(own.meldPos, 6);
  EXPECT_EQ(own.handStart, 7) << "the fourth tile takes no slot";
  EXPECT_EQ(own.handCount, 0);
  EXPECT_EQ(t.Series().RestoreWallIndex, 4);
}

// Red dragons come out of the shown list first and pile up 18 pixels apart; the 5 dots that
// are left form one peng. On the right seat the melds lie under and the piles over the rest.
TEST(SeatTiles, RedDragonsAreLaidAsideBeforeTheMelds) {
  RestoreTable t(60);
  t.Send({.pos = 3, .shown = {kRed, kFiveDots, kRed, kFiveDots, kFiveDots}});
  const SeatHand& right = t.Seat(3);
  EXPECT_EQ(right.redKongCount, 2);
  EXPECT_EQ(t.state().hand.SpecialGangImages(3, 0), 60);
  EXPECT_EQ(t.state().hand.SpecialGangImages(3, 1), 61);
  for (long k = 0; k < 2; ++k) {
    EXPECT_DOUBLE_EQ(t.Tile(60 + k).Left, t.HandX(3) - 10);
    EXPECT_DOUBLE_EQ(t.Tile(60 + k).Top, t.HandY(3) - 18 * k);
    EXPECT_EQ(t.Face(60 + k), 36 * 3 + 4);
  }
  for (long m = 4; m <= 6; ++m) {
    const long image = 62 + (m - 4);
    EXPECT_EQ(right.mj[m], (MjCard{TypPeng, kFiveDots, static_cast<int16_t>(image)}));
    EXPECT_DOUBLE_EQ(t.Tile(image).Left, t.HandX(3) - 5 * m);
    EXPECT_DOUBLE_EQ(t.Tile(image).Top, t.HandY(3) - 18 * (m - 2));
    EXPECT_EQ(t.Face(image), FaceIn(3, kFiveDots));
  }
  EXPECT_EQ(right.handStart, 7);
  EXPECT_EQ(right.meldPos, 7);
  const auto& order = t->ui.Pic1.Children();
  EXPECT_EQ(order.back(), &t.Tile(61));
  EXPECT_EQ(order[order.size() - 2], &t.Tile(60));
  EXPECT_EQ(order.front(), &t.Tile(64));
  EXPECT_EQ(t.Series().RestoreWallIndex, 5);
}

// The red dragon is tested first: when it is the wild tile, it still goes to the red-dragon
// pile. Wild tiles pile up beside the melds; one past the fourth is dropped and logged.
TEST(SeatTiles, WildTilesHaveAPileOfTheirOwn) {
  {
    RestoreTable t(60, 20, kRed);
    t.Send({.pos = 2, .shown = {kRed, kRed, kRed}});
    EXPECT_EQ(t.Seat(2).redKongCount, 3);
    EXPECT_EQ(t.Seat(2).quenzKongCount, 0);
    EXPECT_EQ(t.Seat(2).handStart, 4);
  }
  RestoreTable t(60, 20, kNineBamboo);
  t.Send({.pos = 0,
          .shown = {kNineBamboo, kFiveDots, kNineBamboo, kNineBamboo, kNineBamboo, kFiveDots,
                    kNineBamboo, kFiveDots}});
  const SeatHand& own = t.Seat(0);
  EXPECT_EQ(own.quenzKongCount, 4);
  for (long k = 0; k < 4; ++k) {
    EXPECT_EQ(t.state().hand.SpecialGangImages(0, 4 + k), 60 + k);
    EXPECT_DOUBLE_EQ(t.Tile(60 + k).Left, t.HandX(0) + 45 - 2);
    EXPECT_DOUBLE_EQ(t.Tile(60 + k).Top, t.HandY(0) - 18 * k);
    EXPECT_EQ(t.Face(60 + k), FaceIn(0, kNineBamboo));
  }
  EXPECT_EQ(own.mj[3].ind, 64) << "the fifth wild tile takes no wall position";
  EXPECT_EQ(own.handStart, 7);
  EXPECT_EQ(t.Series().RestoreWallIndex, 7);
  ASSERT_FALSE(t.platform.logLines.empty());
  EXPECT_NE(t.platform.logLines.back().find("wild tile"), std::string::npos);
}

// The first report of a series, whichever seat it is, starts the figures; later reports
// raise the head figure and lower the tail figure. Only the fourth completes the table.
TEST(SeatTiles, TheFourthReportOfASeriesCompletesTheTable) {
  RestoreTable t(60, 20, kNineBamboo);
  const std::vector<Report> reports = {{.pos = 2, .head = 30, .tail = 20},
                                       {.pos = 1, .head = 40, .tail = 25},
                                       {.pos = 0, .head = 35, .tail = 10},
                                       {.pos = 3, .head = 20, .tail = 50}};
  const std::pair<int, int> figures[4] = {{30, 20}, {40, 20}, {40, 10}, {40, 10}};
  for (size_t i = 0; i < 4; ++i) {
    t.Send(reports[i]);
    EXPECT_EQ(t.Series().RestoreHeadMax, figures[i].first) << i;
    EXPECT_EQ(t.Series().RestoreTailMin, figures[i].second) << i;
    EXPECT_EQ(t.Series().SeatPacketCount, i < 3 ? static_cast<int16_t>(i + 1) : 0);
    EXPECT_EQ(t.Series().TableRestored, i < 3 ? 0 : -1) << i;
    EXPECT_EQ(t->ui.QZ_Image.Visible, i == 3);
  }
  // The wild tile on its panel in the own standing view.
  EXPECT_EQ(t->ui.QZ_Image.picture.resourceId, 201 + FaceIn(4, kNineBamboo));
  EXPECT_EQ(t.state().hand.MJPOINT, 100);
}

// Tiles leave the wall head in turn, report after report, round the end of the wall: laid
// aside first, then melds, then the concealed tiles, which stand as backs, the watched seat's
// too. The side columns step 5 pixels unscaled.
TEST(SeatTiles, TilesLeaveTheWallHeadInTurnAndConcealedOnesStandAsBacks) {
  for (float scale : {1.0f, testing::kReducedScale}) {
    RestoreTable t(142, 20, kEast, scale);
    t.state().login.WatchMode = -1;
    t.Send({.pos = 0, .concealed = {0x21, 0x45}});
    t.Send({.pos = 1, .shown = {kRed}, .concealed = {0x83}});
    const SeatHand& own = t.Seat(0);
    const SeatHand& left = t.Seat(1);
    EXPECT_EQ(own.mj[4], (MjCard{TypHand, 0x21, 142}));
    EXPECT_EQ(own.mj[5], (MjCard{TypHand, 0x45, 143}));
    EXPECT_EQ(own.handCount, 2);
    EXPECT_EQ(t.state().hand.SpecialGangImages(1, 0), 0);
    EXPECT_EQ(left.mj[4], (MjCard{TypHand, 0x83, 1}));
    const double w0 = t.state().hand.TileWidth[0], w1 = t.state().hand.TileWidth[1];
    EXPECT_EQ(w0, scale == 1.0f ? 48 : 38);
    EXPECT_EQ(w1, scale == 1.0f ? 35 : 27);
    EXPECT_DOUBLE_EQ(t.Tile(143).Left, t.HandX(0) + 5 * w0);
    EXPECT_DOUBLE_EQ(t.Tile(143).Top, t.HandY(0));
    EXPECT_EQ(t.Face(142), 7);
    EXPECT_DOUBLE_EQ(t.Tile(1).Left, t.HandX(1) - 20);
    EXPECT_DOUBLE_EQ(t.Tile(1).Top, t.HandY(1) + 4 * w1 / 2);
    EXPECT_EQ(t.Face(1), 43);
    EXPECT_EQ(t.Series().RestoreWallIndex, 4);
  }
}

TEST(SeatTiles, ConcealedTilesPastTheFourteenthAreDropped) {
  RestoreTable t;
  t.Send({.pos = 2, .concealed = std::vector<uint8_t>(15, 0x21)});
  EXPECT_EQ(t.Seat(2).handCount, 14);
  EXPECT_EQ(t.Series().RestoreWallIndex, 14);
  ASSERT_FALSE(t.platform.logLines.empty());
  EXPECT_NE(t.platform.logLines.back().find("fourteenth"), std::string::npos);
}

// A fifth red dragon has no place on its pile, a fifth copy of a meld tile is in no tile set,
// and melds past the last slot have none in the record: the program ends through the
// dispatcher, lobby restored.
TEST(SeatTiles, TilesPastTheirPlacesEndTheProgram) {
  for (const std::vector<uint8_t>& shown :
       {std::vector<uint8_t>(5, kRed), std::vector<uint8_t>(5, kFiveDots),
        std::vector<uint8_t>{0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x41, 0x42, 0x43,
                             0x44, 0x45, 0x46, 0x47, 0x48, 0x49}}) {
    RestoreTable t;
    EXPECT_TRUE(t.Send({.pos = 1, .shown = shown}));
    EXPECT_EQ(t.platform.exitStatus, 1);
  }
}

// The wall after the fourth report: the tail moves by the smallest tail figure (odd: on by
// one more; even: back by three less, the position before it hidden, else the one after it
// shown), and the positions from the head figure's place round to the tail lie face down.
TEST(SeatTiles, TheRestOfTheWallLiesFaceDownUpToTheMovedTail) {
  struct Range {
    long from, to;
  };
  struct Case {
    const char* name;
    int16_t head, tail;
    uint8_t headFigure, tailFigure;
    int16_t newTail;
    std::vector<Range> shown;
  };
  const std::vector<Case> cases = {
      {"tail figure 5", 0, 100, 20, 5, 106, {{0, 0}, {20, 107}}},
      {"tail figure 4", 0, 100, 20, 4, 101, {{0, 0}, {20, 99}, {101, 101}}},
      {"tail figure 0", 0, 100, 20, 0, 97, {{0, 0}, {20, 95}, {97, 97}}},
      {"head above tail", 100, 10, 20, 5, 16, {{0, 17}, {100, 100}, {120, 143}}},
      {"head at the tail", 0, 10, 16, 5, 16, {{0, 143}}},
      {"tail to 143", 30, 137, 20, 5, 143, {{0, 0}, {30, 30}, {50, 143}}},
      {"tail to 0", 30, 143, 20, 4, 0, {{0, 0}, {30, 30}, {50, 142}}},
  };
  for (const Case& c : cases) {
    RestoreTable t(c.head, c.tail);
    // Pictures already on the eight positions past the fourth side stay.
    for (long p = 136; p <= 143; ++p) {
      ShowTilePicture(*t, static_cast<int16_t>(p), 5);
      t.Tile(p).Visible = false;
    }
    for (long pos = 0; pos <= 3; ++pos)
      t.Send({.pos = pos, .head = c.headFigure, .tail = c.tailFigure});
    EXPECT_EQ(t.state().hand.MJFIRST, c.newTail) << c.name;
    EXPECT_EQ(t.state().hand.FlippedTileImage, c.head) << c.name;
    for (long p = 0; p < 144; ++p) {
      bool shown = false;
      for (const Range& r : c.shown) shown = shown || (p >= r.from && p <= r.to);
      EXPECT_EQ(t.Tile(p).Visible, shown) << c.name << " " << p;
      if (!shown || p == c.head) continue;
      const long expected = p >= 136 ? 5 : std::vector<long>{8, 44, 80, 116}[p / 34];
      EXPECT_EQ(t.Face(p), expected) << c.name << " " << p;
    }
    EXPECT_EQ(t.state().hand.MJPOINT, (c.head + c.headFigure) % 144) << c.name;
  }
}

// The flipped tile takes the wall position after the seats' tiles, lying on the tail, and
// the face-down rivers the positions after it; both modes complete the table alike.
TEST(SeatTiles, TheFlippedTileAndTheRiversFollowTheSeatsTiles) {
  std::vector<bool> shownIn[2];
  for (int16_t mode : {0, -1}) {
    RestoreTable t(30, 100);
    t.state().login.WatchMode = mode;
    t.SendAll({{.pos = 2, .aux = 1, .head = 40, .tail = 5, .concealed = {0x21, 0x21}},
               {.pos = 0, .aux = 2, .head = 40, .tail = 5, .concealed = {0x45}},
               {.pos = 1, .head = 40, .tail = 5, .shown = {kFiveDots, kFiveDots, kFiveDots}},
               {.pos = 3, .aux = 1, .head = 40, .tail = 5}});
    const HandState& h = t.state().hand;
    EXPECT_EQ(h.FlippedTileImage, 36);
    EXPECT_EQ(t.Face(36), FaceIn(2, 0x83)) << "drawn in the view of the tail's side";
    EXPECT_DOUBLE_EQ(t.Tile(36).Left, t.Tile(106).Left);
    EXPECT_GT(t.Tile(36).ZIndex(), t.Tile(106).ZIndex());
    // Own river 37, 38, opposite 39, right 40.
    EXPECT_EQ(t.Face(37), 8);
    EXPECT_EQ(t.Face(38), 8);
    EXPECT_EQ(t.Face(39), 80);
    EXPECT_EQ(t.Face(40), 116);
    EXPECT_EQ(h.LastDiscardImage, -1) << "no discard is on offer";
    EXPECT_EQ(h.LastDiscardTile, 0);
    EXPECT_EQ(t.Series().RestoreWallIndex, 11);
    EXPECT_EQ(h.MJPOINT, 70);
    for (long p = 0; p < 144; ++p) shownIn[mode == 0 ? 0 : 1].push_back(t.Tile(p).Visible);
  }
  EXPECT_EQ(shownIn[0], shownIn[1]);
}

// Every hand the rules allow is rebuilt at every seat: four kongs with two concealed tiles,
// fourteen concealed tiles, and piles of red dragons and wild tiles beside kongs and a peng.
// The hand starts after the three slots of each meld.
TEST(SeatTiles, EveryLegalHandIsRebuilt) {
  const std::vector<uint8_t> fourKongs = {0x81, 0x81, 0x81, 0x81, 0x42, 0x42, 0x42, 0x42,
                                          0x27, 0x27, 0x27, 0x27, 0x13, 0x13, 0x13, 0x13};
  struct Case {
    const char* name;
    std::vector<uint8_t> shown, concealed;
    int16_t melds, laidAside;
  };
  const std::vector<Case> cases = {
      {"four kongs", fourKongs, {0x85, 0x85}, 4, 0},
      {"fourteen concealed",
       {},
       {0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x41, 0x42, 0x43, 0x44, 0x45, 0x12, 0x12},
       0,
       0},
      {"piles, kongs and a peng",
       {kRed, kRed, kEast, kEast, kEast, 0x81, 0x81, 0x81, 0x81, 0x42, 0x42, 0x42, 0x42, 0x27, 0x27,
        0x27},
       {0x85, 0x85, 0x86, 0x87, 0x88},
       3,
       5},
  };
  for (const Case& c : cases) {
    for (long pos = 0; pos <= 3; ++pos) {
      RestoreTable t(60, 20, kEast);
      ASSERT_FALSE(t.Send({.pos = pos, .shown = c.shown, .concealed = c.concealed}))
          << c.name << " " << pos;
      const SeatHand& seat = t.Seat(pos);
      EXPECT_EQ(seat.handStart, 4 + 3 * c.melds) << c.name << " " << pos;
      EXPECT_EQ(seat.handCount, static_cast<int16_t>(c.concealed.size()));
      EXPECT_EQ(seat.redKongCount + seat.quenzKongCount, c.laidAside);
      for (long k = 0; k < seat.handCount; ++k) {
        const MjCard& slot = seat.mj[seat.handStart + k];
        EXPECT_EQ(slot.typ, TypHand) << c.name << " " << pos << " " << k;
        EXPECT_TRUE(t.Tile(slot.ind).Visible);
      }
      EXPECT_EQ(t.Series().RestoreWallIndex,
                static_cast<int16_t>(c.shown.size() + c.concealed.size()));
    }
  }
}

// Playing, the own concealed tiles stand face up in the standing view, sorted as after the
// deal; watching, the watched seat's stand as backs in the report's order.
TEST(SeatTiles, TheOwnHandFacesThePlayerOnlyInPlayMode) {
  const std::vector<uint8_t> sent = {0x45, 0x11, 0x83, 0x21, 0x83};
  const std::vector<uint8_t> sorted = {0x83, 0x83, 0x45, 0x21, 0x11};
  for (int16_t mode : {0, -1}) {
    RestoreTable t(60);
    t.state().login.WatchMode = mode;
    t.Send({.pos = 0, .concealed = sent});
    const SeatHand& own = t.Seat(0);
    for (long k = 0; k < 5; ++k) {
      const MjCard& slot = own.mj[own.handStart + k];
      EXPECT_EQ(slot.value, mode == 0 ? sorted[k] : sent[k]) << mode << " " << k;
      EXPECT_EQ(t.Face(slot.ind), mode == 0 ? FaceIn(4, sorted[k]) : 7) << mode << " " << k;
      EXPECT_DOUBLE_EQ(t.Tile(slot.ind).Left, t.HandX(0) + (own.handStart + k) * 48);
    }
  }
}

// After a restore the next draw, whoever draws, moves no river tile: each river keeps its
// tiles where they lie, and its next place stays free for the next discard.
TEST(SeatTiles, ADrawAfterARestoreLeavesTheRiversAsTheyLie) {
  for (long lastRiver = 0; lastRiver <= 3; ++lastRiver) {
    for (long drawer = 0; drawer <= 3; ++drawer) {
      RestoreTable t(30, 100);
      // The discard on offer when the link dropped.
      t.state().hand.LastDiscardTile = 0x29;
      t.state().hand.LastDiscardPos = 2;
      for (long pos = 0; pos <= 3; ++pos)
        t.Send({.pos = pos,
                .aux = static_cast<uint8_t>(pos <= lastRiver ? 2 : 0),
                .head = 40,
                .tail = 5,
                .concealed = {0x21, 0x22, 0x23, 0x24}});
      // The river tiles lie on the wall positions after the flipped tile.
      const long first = t.state().hand.FlippedTileImage + 1, count = 2 * (lastRiver + 1);
      std::vector<std::pair<double, double>> before;
      for (long p = first; p < first + count; ++p)
        before.emplace_back(t.Tile(p).Left, t.Tile(p).Top);
      std::vector<std::pair<int16_t, int16_t>> cursors;
      for (long pos = 0; pos <= 3; ++pos)
        cursors.emplace_back(t.Seat(pos).riverX, t.Seat(pos).riverY);
      ASSERT_FALSE(
          t.Dispatch(ServerFrame(CmdDraw, RestoreTable::Bit(drawer),
                                 {0, 0, 0, static_cast<int16_t>(drawer == 0 ? 0x25 : 0)})));
      for (long p = first; p < first + count; ++p)
        EXPECT_EQ(std::make_pair(double{t.Tile(p).Left}, double{t.Tile(p).Top}),
                  before[static_cast<size_t>(p - first)])
            << "river of " << lastRiver << ", drawn by " << drawer << ", image " << p;
      for (long pos = 0; pos <= 3; ++pos)
        EXPECT_EQ(std::make_pair(t.Seat(pos).riverX, t.Seat(pos).riverY),
                  cursors[static_cast<size_t>(pos)]);
    }
  }
}

}  // namespace
}  // namespace varlemo
