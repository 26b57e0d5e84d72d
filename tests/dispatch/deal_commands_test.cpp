#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hand_table.h"

namespace varlemo {
namespace {

using testing::HandTable;

constexpr std::initializer_list<uint8_t> kOwnTwelve = {0x11, 0x12, 0x13, 0x21, 0x22, 0x23,
                                                       0x41, 0x42, 0x43, 0x81, 0x82, 0x83};

// The deal of the own twelve tiles (bytes 16..27).
Frame DealFrame(uint8_t ownSeat) {
  return testing::ServerFrame(CmdDeal, ownSeat, {}, {{16, kOwnTwelve}});
}

int CountOf(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// Eight batches of six from the wall head: the own seat first, then the next server seats in
// order, twice over. The own seat index 2 serves seat bits 4, 8, 1, 2, 4, 8, 1, 2.
TEST(Deal, EightBatchesOfSixFromTheOwnSeatOn) {
  HandTable t(2);
  t.Hand().MJPOINT = 30;
  ASSERT_FALSE(t.Dispatch(DealFrame(t.Bit(0))));
  // Relative positions of seat bits 4, 8, 1, 2 seen from seat index 2.
  const long served[4] = {0, 3, 2, 1};
  for (long batch = 0; batch < 8; ++batch) {
    const long v = served[batch % 4];
    const long firstSlot = t.Seat(v).handStart + 6 * (batch / 4);
    for (long k = 0; k < 6; ++k)
      EXPECT_EQ(t.Seat(v).mj[firstSlot + k].ind, 30 + 6 * batch + k) << batch << " " << k;
  }
  for (long v = 0; v <= 3; ++v) EXPECT_EQ(t.Seat(v).handCount, 12) << v;
  // The own tiles: the first six in batch 0, the next six in batch 4 (then sorted).
  std::vector<int16_t> own;
  for (long k = 0; k < 12; ++k) own.push_back(t.Seat(0).mj[t.Seat(0).handStart + k].value);
  std::sort(own.begin(), own.end());
  EXPECT_EQ(own, std::vector<int16_t>(kOwnTwelve.begin(), kOwnTwelve.end()));
  EXPECT_EQ(t.Hand().MJPOINT, 78);
}

// Only a sound switch of -1 plays the deal sound, once per batch, each cutting the last.
TEST(Deal, TheDealSoundPlaysOncePerBatch) {
  for (int16_t sound : {-1, 0, 1}) {
    HandTable t;
    testing::SoundOnWithoutMusic(t);
    t->sound.SoundOn = sound;
    ASSERT_FALSE(t.Dispatch(DealFrame(t.Bit(0))));
    EXPECT_EQ(CountOf(testing::PlayedSounds(t), "qupai.wav"), sound == -1 ? 8 : 0) << sound;
  }
}

// Each draw is counted; the first of the hand takes the side bets' bubbles away, later ones
// leave the bubbles; a flower replacement is no draw. The camera starts again at every draw
// while it is on.
TEST(Draw, OnlyTheFirstDrawHidesTheBubbles) {
  for (int16_t camera : {0, -1}) {
    SCOPED_TRACE(camera);
    HandTable t;
    TableControls& ui = t->ui;
    t.state().login.CameraOn = camera;
    t.state().countdown.ReadyCountdownOn = true;
    for (long i = 0; i <= 2; ++i) ui.Speak(i).Visible = true;
    const auto& calls = t.platform.video.calls;
    const auto startsBefore = std::count(calls.begin(), calls.end(), "StartCapture");
    ASSERT_FALSE(t.Dispatch(CmdDraw, t.Bit(2)));
    EXPECT_EQ(t.Hand().DrawCount, 1);
    EXPECT_FALSE(t.state().countdown.ReadyCountdownOn);
    for (long i = 0; i <= 2; ++i) EXPECT_FALSE(ui.Speak(i).Visible) << i;
    EXPECT_EQ(t.Seat(2).handCount, 1);

    ui.Speak(0).Visible = true;
    ASSERT_FALSE(t.Dispatch(CmdDraw, t.Bit(0), {0, 0, 0, 0x35}));
    EXPECT_EQ(t.Hand().DrawCount, 2);
    EXPECT_TRUE(ui.Speak(0).Visible);
    EXPECT_EQ(t.Seat(0).mj[t.Seat(0).handStart].value, 0x35);

    ASSERT_FALSE(t.Dispatch(CmdFlowerReplace, t.Bit(1), {0, 3, 0, 0}));
    EXPECT_EQ(t.Hand().DrawCount, 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "StartCapture") - startsBefore,
              camera ? 2 : 0);
  }
}

// The n-th flower of a seat goes to its slot with the flower face of the seat's view.
TEST(FlowerReplace, EachSeatsFlowersFillItsRow) {
  struct Case {
    long pos;
    int16_t shownBefore;
    int16_t code;
    long slot;
    int picture;
  };
  for (Case c : {Case{0, 0, 1, 7, 501},
                 {0, 4, 8, 3, 508},
                 {1, 0, 2, 11, 511},
                 {1, 3, 4, 8, 513},
                 {1, 4, 5, 15, 514},
                 {1, 7, 6, 12, 515},
                 {2, 4, 7, 19, 525},
                 {3, 7, 8, 24, 535}}) {
    SCOPED_TRACE(::testing::Message() << c.pos << " " << c.shownBefore);
    HandTable t;
    t.Seat(c.pos).flowerCount = c.shownBefore;
    if (c.pos == 0) {
      // The flower stands in the own hand until its replacement takes its place.
      t.Seat(0).handCount = 1;
      t.Seat(0).mj[t.Seat(0).handStart] = MjCard{TypHand, c.code, 60};
    }
    ASSERT_FALSE(t.Dispatch(CmdFlowerReplace, t.Bit(c.pos), {0, c.code, 0, 0x29}));
    const Control& slot = t->ui.imgHua(c.slot);
    EXPECT_TRUE(slot.Visible);
    EXPECT_EQ(slot.picture.resourceId, c.picture);
    EXPECT_EQ(t.Seat(c.pos).flowerCount, c.shownBefore + 1);
  }
}

// Another seat's replacement: its 补花 bubble beside it (the opposite seat's under its
// avatar) for the bubble timer, the other bubbles and the claim word gone; the replacement
// comes from the wall tail and the last discard stays where it lies.
TEST(FlowerReplace, AnotherSeatsBubbleAndReplacementFromTheTail) {
  HandTable t;
  TableControls& ui = t->ui;
  ui.Tou(2).Move(400, 20, 90, 90);
  for (long i = 0; i <= 2; ++i) ui.Speak(i).Visible = true;
  ui.Words.Visible = true;
  t.Hand().MJFIRST = 80;
  t.Hand().LastDiscardTile = 0x21;
  t.Hand().LastDiscardImage = 120;
  t.Hand().LastDiscardPos = 1;
  const double discardLeft = t.Tile(120).Left;
  t.state().countdown.ReadyCountdownOn = true;
  ASSERT_FALSE(t.Dispatch(CmdFlowerReplace, t.Bit(2), {0, 5, 0, 0}));

  const Control& bubble = ui.Speak(1);
  EXPECT_TRUE(bubble.Visible);
  EXPECT_EQ(bubble.picture.resourceId, 454);
  EXPECT_DOUBLE_EQ(bubble.Left, 400 + 0.8 * 90);
  EXPECT_DOUBLE_EQ(bubble.Top, 20 + 90 + 35);
  EXPECT_FALSE(ui.Speak(0).Visible || ui.Speak(2).Visible || ui.Words.Visible);
  EXPECT_TRUE(ui.Words.picture.Empty());
  EXPECT_EQ(t.state().claim.BubbleShown, -1);
  EXPECT_EQ(t.state().claim.BubblePos, 1);
  EXPECT_FALSE(t.state().countdown.ReadyCountdownOn);
  // The pending replacement was taken: the tail moved on to the column before and the count
  // is back to 0.
  EXPECT_EQ(t.Hand().FlowerPending[2], 0);
  EXPECT_EQ(t.Hand().MJFIRST, 75);
  EXPECT_FALSE(t.Tile(80).Visible);
  EXPECT_EQ(t.Tile(120).Left, discardLeft);
}

// The own flower shows only while a flower stands in the own hand, but it is counted either
// way, so the next one goes a slot further.
TEST(FlowerReplace, AnOwnFlowerWithoutAFlowerInTheHandIsCountedNotShown) {
  HandTable t;
  SeatHand& own = t.Seat(0);
  own.handCount = 2;
  own.mj[own.handStart] = MjCard{TypHand, 0x21, 60};
  own.mj[own.handStart + 1] = MjCard{TypHand, 0x22, 61};
  ASSERT_FALSE(t.Dispatch(CmdFlowerReplace, t.Bit(0), {0, 3, 0, 0x29}));
  EXPECT_FALSE(t->ui.imgHua(7).Visible);
  EXPECT_EQ(own.flowerCount, 1);
  own.mj[own.handStart] = MjCard{TypHand, 4, 60};
  ASSERT_FALSE(t.Dispatch(CmdFlowerReplace, t.Bit(0), {0, 4, 0, 0x2A}));
  EXPECT_TRUE(t->ui.imgHua(6).Visible);
  EXPECT_EQ(t->ui.imgHua(6).picture.resourceId, 504);
  EXPECT_EQ(own.flowerCount, 2);
}

// A ninth flower has no slot: it is counted and logged, and no slot of any seat changes.
TEST(FlowerReplace, ANinthFlowerIsCountedNotShown) {
  for (long pos : {0, 1}) {
    HandTable t;
    t.Seat(pos).flowerCount = 8;
    t.Seat(0).handCount = 1;
    t.Seat(0).mj[t.Seat(0).handStart] = MjCard{TypHand, 2, 60};
    ASSERT_FALSE(t.Dispatch(CmdFlowerReplace, t.Bit(pos), {0, 2, 0, 0x29})) << pos;
    for (long slot = 0; slot < 32; ++slot) EXPECT_FALSE(t->ui.imgHua(slot).Visible) << slot;
    EXPECT_EQ(t.Seat(pos).flowerCount, 9);
    const auto& log = t.platform.logLines;
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
      return line.find("past the eighth") != std::string::npos;
    }));
  }
}

// Only the own seat's replacement with value(3) zero is the echo of a flower the own hand
// shows already: it changes nothing; any other replacement is counted.
TEST(FlowerReplace, OnlyTheOwnSeatsEchoIsLeftAlone) {
  struct Case {
    long pos;
    int16_t value3;
    int16_t flowers;
  };
  for (Case c : {Case{0, 0, 0}, {0, 0x29, 1}, {2, 0, 1}}) {
    SCOPED_TRACE(c.pos * 100 + c.value3);
    HandTable t(2);
    ASSERT_FALSE(t.Dispatch(CmdFlowerReplace, t.Bit(c.pos), {0, 3, 0, c.value3}));
    EXPECT_EQ(t.Seat(c.pos).flowerCount, c.flowers);
  }
}

}  // namespace
}  // namespace varlemo
