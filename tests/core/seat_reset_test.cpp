/*
 * Tests the routines that clear a table between hands. PlayHalfAHand fills every seat slot, record
 * and per-hand list of a laid-out table, the resets then run in a chosen order, and
 * ExpectEmptySeats checks the values they must leave. ResetSeats and ResetSeatsAndBuffers are
 * checked to clear the same seat state, and only the second also empties the receive and send
 * rings. ResetHand is what clears tile codes, revealed flowers, tile images and tile sizes;
 * without it the last hand's codes survive. The ring tests check that whole buffered frames are
 * dropped and that a frame still arriving is kept, both from the ring's start and from near its
 * end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "laid_out_table.h"
#include "link/buffer_reset.h"
#include "link/packet_codec.h"
#include "support/frames.h"

namespace varlemo {
namespace {

using testing::kReducedScale;
using testing::LaidOutTable;

// A table in the middle of a hand: every slot, record and per-hand list holds something.
void PlayHalfAHand(LaidOutTable& t) {
  TableState& s = t.state();
  for (long pos = 0; pos <= 3; ++pos) {
    SeatHand& seat = s.custom[pos];
    seat.userName = "player" + std::to_string(pos);
    seat.seat = static_cast<uint8_t>(1 << pos);
    seat.score = 1200;
    seat.dealer = -1;
    // Each of the 21 slots gets its own index k and the code 0x21, so a reset that leaves either
    // ind or value behind shows up in the checks.
    for (long k = 0; k <= 20; ++k) seat.mj[k] = MjCard{TypPeng, 0x21, static_cast<int16_t>(k)};
    seat.meldPos = 9;
    seat.handStart = 10;
    seat.handCount = 7;
    seat.quenzCount = seat.redKongCount = seat.quenzKongCount = 1;
    seat.flowerCount = 2;
    s.results.Tallies[pos].fans.middleWait = 3;
    s.results.Tallies[pos].fans.edgeWait = 5;
    s.results.HandScore[pos] = 12.5;
    s.seating.SeatNames[pos] = "name";
    s.hand.RevealedFlowers(pos, 3) = 4;
    s.hand.SpecialGangImages(pos, 7) = 99;
    // Seat 0 is skipped here, matching ExpectEmptySeats, which checks RevealedTiles only for seats
    // 1 to 3.
    if (pos > 0) s.hand.RevealedTiles(pos, 20) = 0x19;
  }
  s.hand.WildTile = 0x21;
  s.hand.DrawFromHead = 0;
  s.hand.MustDiscard = -1;
  s.seating.SeatPacketCount = 3;
  s.hand.RightDiscards[23] = 7;
  s.hand.RightDiscardCount = 5;
  s.hand.WinnerPos = 2;
  s.results.SettleCount = 2;
  s.login.GameRunning = -1;
  s.hand.LastDiscardImage = 40;
  s.hand.BlinkImage = 41;
  s.hand.TileWidth[0] = 45;
  // All 144 tile images are shown and given a picture, so the new-hand test can check that each
  // one is hidden and emptied.
  for (long i = 0; i <= 143; ++i) {
    t.Tile(i).Visible = true;
    LoadResPicture(*t.store, t.Tile(i), 201);
  }
  t->ui.QZ_Image.Visible = true;
  t->ui.Zhuang.Caption = "南";
}

void ExpectEmptySeats(const TableState& s) {
  for (long pos = 0; pos <= 3; ++pos) {
    const SeatHand& seat = s.custom[pos];
    for (long k = 0; k <= 20; ++k) {
      EXPECT_EQ(seat.mj[k].typ, TypNone) << pos << "/" << k;
      EXPECT_EQ(seat.mj[k].ind, -1) << pos << "/" << k;
    }
    // A reset seat starts its melds at slot 3 for seat 0 and at slot 4 for the others, and its
    // hand at slot 4 with no tiles.
    EXPECT_EQ(seat.meldPos, pos == 0 ? 3 : 4) << pos;
    EXPECT_EQ(seat.handStart, 4) << pos;
    EXPECT_EQ(seat.handCount, 0) << pos;
    // The three counts are summed, so a failure means at least one was left at its filled value of
    // 1.
    EXPECT_EQ(seat.quenzCount + seat.redKongCount + seat.quenzKongCount, 0) << pos;
    EXPECT_EQ(seat.score, 0) << pos;
    EXPECT_EQ(seat.dealer, 0) << pos;
    EXPECT_EQ(s.results.Tallies[pos].fans.middleWait, 0) << pos;
    EXPECT_EQ(s.results.Tallies[pos].fans.edgeWait, 5) << pos;  // only the one fan is reset
    EXPECT_EQ(s.results.HandScore[pos], 0) << pos;
    EXPECT_EQ(s.seating.SeatNames[pos], "") << pos;
    EXPECT_EQ(s.hand.SpecialGangImages(pos, 7), 0) << pos;
    if (pos > 0) {
      EXPECT_EQ(s.hand.RevealedTiles(pos, 20), 0) << pos;
    }
    // Names, seat bits and flower counts belong to others.
    EXPECT_EQ(seat.userName, "player" + std::to_string(pos)) << pos;
    EXPECT_EQ(seat.seat, 1 << pos) << pos;
    EXPECT_EQ(seat.flowerCount, 2) << pos;
  }
  // The fill set DrawFromHead to 0 and MustDiscard and GameRunning to -1; the reset values are the
  // other way round, so each check tells a reset value from a filled one.
  EXPECT_EQ(s.hand.WildTile, -1);
  EXPECT_EQ(s.hand.DrawFromHead, -1);
  EXPECT_EQ(s.hand.MustDiscard, 0);
  EXPECT_EQ(s.seating.SeatPacketCount, 0);
  EXPECT_EQ(s.hand.RightDiscards[23], 0);
  EXPECT_EQ(s.hand.RightDiscardCount, 0);
  EXPECT_EQ(s.hand.WinnerPos, -1);
  EXPECT_EQ(s.results.SettleCount, 0);
  EXPECT_EQ(s.login.GameRunning, 0);
}

TEST(SeatReset, NewHandSequenceEmptiesSlotsRecordsAndLists) {
  // Both seat resets end the same new-hand sequence, each on a fresh table after ResetHand and
  // ResetTable.
  const std::vector<std::function<void(Client&)>> seatResets = {
      [](Client& c) { ResetSeats(c); }, [](Client& c) { ResetSeatsAndBuffers(c); }};
  for (const auto& seatReset : seatResets) {
    LaidOutTable t;
    PlayHalfAHand(t);
    ResetHand(*t);
    ResetTable(*t);
    seatReset(*t);
    const TableState& s = t.state();
    ExpectEmptySeats(s);
    for (long pos = 0; pos <= 3; ++pos) {
      // Tile codes and revealed flowers are cleared here but not in the leaving test, which shows
      // that ResetHand is what clears them.
      for (long k = 0; k <= 20; ++k) EXPECT_EQ(s.custom[pos].mj[k].value, 0);
      EXPECT_EQ(s.hand.RevealedFlowers(pos, 3), 0);
    }
    EXPECT_EQ(s.hand.LastDiscardImage, -1);
    EXPECT_EQ(s.hand.BlinkImage, -1);
    // 36 is the first view's base tile width at full scale, as BaseTileSizesAtBothScales checks.
    EXPECT_EQ(s.hand.TileWidth[0], 36);
    for (long i = 0; i <= 143; ++i) {
      EXPECT_FALSE(t.Tile(i).Visible) << i;
      EXPECT_TRUE(t.Tile(i).picture.Empty()) << i;
    }
    EXPECT_FALSE(t->ui.QZ_Image.Visible);
  }
}

// Without ResetHand the seat state is still emptied, but the tile codes keep the filled 0x21 and
// the dealer wind caption stays.
TEST(SeatReset, LeavingKeepsTheLastHandsTileCodes) {
  LaidOutTable t;
  PlayHalfAHand(t);
  ResetSeats(*t);
  ResetTable(*t);
  ExpectEmptySeats(t.state());
  for (long pos = 0; pos <= 3; ++pos)
    for (long k = 0; k <= 20; ++k) EXPECT_EQ(t.state().custom[pos].mj[k].value, 0x21);
  EXPECT_EQ(t.state().hand.RevealedFlowers(1, 3), 4);  // only the hand reset clears these
  EXPECT_EQ(t->ui.Zhuang.Caption, "南");
}

TEST(SeatReset, DealerWindCaptionStaysOnlyForAWatcher) {
  // WatchMode -1 keeps the caption through ResetHand, and 0 clears it to an empty string.
  for (int16_t watch : {int16_t{0}, int16_t{-1}}) {
    LaidOutTable t;
    t.state().login.WatchMode = watch;
    PlayHalfAHand(t);
    ResetHand(*t);
    EXPECT_EQ(t->ui.Zhuang.Caption, watch ? "南" : "") << watch;
  }
}

TEST(SeatReset, BaseTileSizesAtBothScales) {
  struct Case {
    float scale;
    int16_t sizes[4][2];
  };
  for (const Case& c : {Case{1.0f, {{36, 50}, {48, 35}, {30, 36}, {48, 35}}},
                        Case{kReducedScale, {{28, 39}, {38, 27}, {23, 28}, {38, 27}}}}) {
    LaidOutTable t(c.scale);
    PlayHalfAHand(t);
    ResetHand(*t);
    for (long v = 0; v <= 3; ++v) {
      EXPECT_EQ(t.state().hand.TileWidth[v], c.sizes[v][0]) << c.scale << " view " << v;
      EXPECT_EQ(t.state().hand.TileHeight[v], c.sizes[v][1]) << c.scale << " view " << v;
    }
  }
}

TEST(SeatReset, OnlyTheResetWithBuffersTouchesTheRings) {
  using testing::Arrive;
  using testing::ServerFrame;
  LaidOutTable t;
  ByteRing& recv = t->link.RecvRing;
  ByteRing& send = t->link.SendRing;
  recv.read = recv.write = 120 * PacketSize;  // near the end, so frames wrap around
  // Two whole frames arrive and one game message is queued, so the rings hold 2 packets and 1
  // packet before any reset.
  Arrive(recv, ServerFrame(CmdDraw, 1, {0x11}));
  Arrive(recv, ServerFrame(CmdDraw, 2, {0x12}));
  MsgInfo ready;
  ready.itype = CmdGameStatus;
  SendGameMessage(*t, ready);

  ResetSeats(*t);
  // ResetSeats leaves both rings as they were.
  EXPECT_EQ(recv.Waiting(), 2 * PacketSize);
  EXPECT_EQ(send.Waiting(), PacketSize);

  ResetSeatsAndBuffers(*t);
  // The buffer reset puts both indices of each ring back to 0.
  EXPECT_EQ(recv.read, 0);
  EXPECT_EQ(recv.write, 0);
  EXPECT_EQ(send.read, 0);
  EXPECT_EQ(send.write, 0);
}

// The stream has no frame marks: dropping the start of a frame still arriving would read
// every later frame from the wrong byte. Whole frames go; the started one stays.
TEST(SeatReset, DroppingBufferedFramesKeepsTheFrameStillArriving) {
  using testing::Arrive;
  using testing::ServerFrame;
  // The same check runs from the ring's start and from near its end.
  for (int32_t start : {0, 126 * PacketSize}) {
    LaidOutTable t;
    ByteRing& recv = t->link.RecvRing;
    recv.read = recv.write = start;
    Arrive(recv, ServerFrame(CmdDraw, 1, {0x11}));
    Arrive(recv, ServerFrame(CmdDraw, 2, {0x12}));
    const Frame arriving = ServerFrame(CmdDraw, 4, {0x29});
    const size_t split = 100;
    // Only the first 100 bytes of the third frame arrive before the reset.
    recv.Push(std::span(arriving).first(split));

    ResetSeatsAndBuffers(*t);
    EXPECT_EQ(recv.Waiting(), static_cast<int32_t>(split)) << start;

    recv.Push(std::span(arriving).subspan(split));
    // Once the rest arrives the ring holds one whole frame, and it decodes as the third frame's
    // command, seat and value, so reading is still aligned.
    ASSERT_EQ(recv.Waiting(), PacketSize) << start;
    ReadServerPacket(*t, recv);
    MsgInfo read;
    DecodeFrame(t->link.RawPacket.Raw(), read);
    EXPECT_EQ(read.itype, CmdDraw) << start;
    EXPECT_EQ(read.seat, 4) << start;
    EXPECT_EQ(read.value[0], 0x29) << start;
  }
}

}  // namespace
}  // namespace varlemo
