#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hand_table.h"

namespace varlemo {
namespace {

using testing::HandTable;
using testing::ServerFrame;

int CountOf(const std::vector<std::string>& list, const std::string& item) {
  return static_cast<int>(std::count(list.begin(), list.end(), item));
}

// A discard with a speech mark from another seat puts the mark beside him for the bubble
// timer (the right seat's further right than its bubble), in place of his bubble.
TEST(Discard, ASpeechMarkBesideAnotherDiscarder) {
  struct Case {
    long pos;
    double left, top;
    int picture;
  };
  for (Case c :
       {Case{1, 8, 280, 418}, {2, 400 + 0.8 * 90, 20 + 90 + 35, 419}, {3, 936, 280, 420}}) {
    SCOPED_TRACE(c.pos);
    HandTable t;
    TableControls& ui = t->ui;
    ui.Tou(2).Move(400, 20, 90, 90);
    t.Hold(c.pos, 2);
    ui.Speak(c.pos - 1).Visible = true;
    ASSERT_FALSE(t.Dispatch(CmdDiscard, t.Bit(c.pos), {3, 0, 0, 0x23}));
    const Control& mark = ui.tsSpeak(c.pos - 1);
    EXPECT_TRUE(mark.Visible);
    EXPECT_EQ(mark.picture.resourceId, c.picture);
    EXPECT_DOUBLE_EQ(mark.Left, c.left);
    EXPECT_DOUBLE_EQ(mark.Top, c.top);
    EXPECT_FALSE(ui.Speak(c.pos - 1).Visible);
    EXPECT_EQ(t.state().claim.BubbleShown, -1);
    EXPECT_EQ(t.state().claim.BubblePos, c.pos - 1);
    EXPECT_EQ(t.Hand().LastDiscardTile, 0x23);
  }
}

// No mark for the own discard or for a discard without one; none at all while watching,
// where the watching display takes the discard. The discard sound plays in both modes while
// the sound switch is not 0.
TEST(Discard, NoSpeechMarkForTheOwnSeatOrWhileWatching) {
  struct Case {
    long pos;
    int16_t mark;
    int16_t watching;
  };
  for (Case c : {Case{0, 3, 0}, {2, 0, 0}, {2, 3, -1}}) {
    SCOPED_TRACE(::testing::Message() << c.pos << " " << c.mark << " " << c.watching);
    HandTable t;
    testing::SoundOnWithoutMusic(t);
    t->sound.SoundOn = 1;
    t.state().login.WatchMode = c.watching;
    t.Hold(c.pos, 2);
    ASSERT_FALSE(t.Dispatch(CmdDiscard, t.Bit(c.pos), {c.mark, 0, 0, 0x23}));
    for (long i = 0; i <= 2; ++i) EXPECT_FALSE(t->ui.tsSpeak(i).Visible) << i;
    EXPECT_EQ(t.Hand().LastDiscardTile, 0x23);
    EXPECT_EQ(CountOf(testing::PlayedSounds(t), "dapai.wav"), 1);
  }
}

// Every discard of a suit tile counts as seen, the own ones included; honours do not count,
// and nothing is counted while watching.
TEST(Discard, SuitTilesDiscardedCountAsSeen) {
  for (int16_t watching : {0, -1}) {
    HandTable t;
    t.state().login.WatchMode = watching;
    t.Hold(1, 3, 0x23);
    ASSERT_FALSE(t.Dispatch(CmdDiscard, t.Bit(1), {0, 0, 0, 0x23}));
    ASSERT_FALSE(t.Dispatch(CmdDiscard, t.Bit(0), {0, 0, 0, 0x87}));
    ASSERT_FALSE(t.Dispatch(CmdDiscard, t.Bit(1), {0, 0, 0, 0x15}));
    ASSERT_FALSE(t.Dispatch(CmdDiscard, t.Bit(1), {0, 0, 0, 0x23}));
    const auto& seen = t.state().robot.SeenCount;
    EXPECT_EQ(seen(1, 3), watching ? 0 : 2);
    EXPECT_EQ(seen(3, 7), watching ? 0 : 1);
    EXPECT_EQ(seen(0, 5), 0);
  }
}

// A claim-options command for the own seat opens the offer.
struct OfferTable : HandTable {
  OfferTable() {
    for (long k = 0; k <= 4; ++k) {
      buttons().Operation(k).Visible = buttons().Operation(k).Enabled = false;
      state().claim.ClaimOffered[k] = 2;
    }
    state().claim.ClaimAnswered = -1;
    state().claim.ActionPhase = 2;
    state().claim.ClaimFlags = 99;
    state().countdown.TurnSeconds = 7;
  }
  TableControls& t() { return client->ui; }
  ClaimButtonControls& buttons() { return client->windows.claimButtons; }
  bool Offer(int16_t mask, long pos = 0) { return Dispatch(CmdClaimOptions, Bit(pos), {mask}); }
};

TEST(ClaimOptions, EachOfferedBitEnablesItsButton) {
  struct Case {
    int16_t mask;
    std::vector<long> offered;
    std::vector<int> pictures;
    int16_t flags;
  };
  for (const Case& c : {Case{ActPass | ActPeng, {1, 4}, {145, 157}, 99},
                        Case{ActMingGang | ActAnGang | ActJiaGang, {2}, {148}, 112},
                        Case{ActAnGang | ActHu, {2, 3}, {148, 154}, 160}, Case{2, {}, {}, 99}}) {
    SCOPED_TRACE(c.mask);
    OfferTable t;
    t.Hold(0, 13);
    ASSERT_FALSE(t.Offer(c.mask));
    const ClaimOffer& claim = t.state().claim;
    EXPECT_EQ(claim.ClaimAnswered, 0);
    EXPECT_EQ(claim.ActionPhase, 0);
    EXPECT_EQ(claim.ClaimFlags, c.flags);
    for (long k = 0; k <= 4; ++k) {
      const auto at = std::find(c.offered.begin(), c.offered.end(), k);
      const bool offered = at != c.offered.end();
      EXPECT_EQ(claim.ClaimOffered[k], offered ? 2 : 0) << k;
      EXPECT_EQ(t.buttons().Operation(k).Enabled, offered) << k;
      if (offered) {
        EXPECT_EQ(t.buttons().Operation(k).picture.resourceId, c.pictures[at - c.offered.begin()]);
      }
      // Peng, kong, hu and pass show whether offered or not; chi shows only when offered.
      EXPECT_EQ(t.buttons().Operation(k).Visible, k != 0) << k;
    }
    EXPECT_TRUE(t.state().countdown.TurnCountdownOn);
    EXPECT_EQ(t.t().Number.Caption, "7");
    EXPECT_TRUE(t.t().Number.Visible && t.t().Time_Img.Visible);
  }
}

// An offered chi can be taken: its button shows with the others.
TEST(ClaimOptions, AnOfferedChiShowsItsButton) {
  OfferTable t;
  t.Hold(0, 13);
  ASSERT_FALSE(t.Offer(ActChi | ActPass));
  const Control& chi = t.buttons().Operation(0);
  EXPECT_TRUE(chi.Visible && chi.Enabled);
  EXPECT_EQ(chi.picture.resourceId, 142);
  EXPECT_EQ(t.state().claim.ClaimOffered[0], 2);
}

// A discard is due on 3n + 2 concealed tiles; otherwise the flag keeps its value. An empty
// hand gets its buttons enabled and marked, but neither shown nor timed.
TEST(ClaimOptions, MustDiscardOnThreeNPlusTwoAndNothingShownForAnEmptyHand) {
  struct Case {
    long tiles;
    int16_t before, after;
  };
  for (Case c : {Case{14, 0, -1}, {2, 0, -1}, {13, 0, 0}, {13, -1, -1}, {1, 0, 0}, {0, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.tiles << " " << c.before);
    OfferTable t;
    t.Hold(0, c.tiles);
    t.Hand().MustDiscard = c.before;
    ASSERT_FALSE(t.Offer(ActPass | ActHu));
    EXPECT_EQ(t.Hand().MustDiscard, c.after);
    const bool shown = c.tiles > 0;
    EXPECT_EQ(t.buttons().Operation(3).Visible, shown);
    EXPECT_EQ(t.state().countdown.TurnCountdownOn, shown);
    EXPECT_EQ(t.t().Number.Visible, shown);
    EXPECT_TRUE(t.buttons().Operation(3).Enabled);
    EXPECT_EQ(t.state().claim.ClaimOffered[3], 2);
  }
}

// Another seat's offer changes nothing, unless the hand is locked after the own chi: then
// every offer is answered at once with a pass and, when due, the drawn tile, and the
// countdown is gone again.
TEST(ClaimOptions, ALockedHandAnswersEveryOfferAtOnce) {
  for (long pos : {0, 2}) {
    for (int16_t locked : {0, -1}) {
      SCOPED_TRACE(::testing::Message() << pos << " " << locked);
      OfferTable t;
      t.Hold(0, 14, 0x23);
      t.state().claim.HandLocked = locked;
      ASSERT_FALSE(t.Offer(ActPass | ActPeng, pos));
      std::vector<int16_t> sent;
      for (const MsgInfo& m : t.Queued()) sent.push_back(m.itype);
      if (locked) {
        // The own offer is open, so it is passed; another seat's leaves the last answer.
        const std::vector<int16_t> answers = pos == 0 ? std::vector<int16_t>{CmdClaim, CmdDiscard}
                                                      : std::vector<int16_t>{CmdDiscard};
        EXPECT_EQ(sent, answers);
        EXPECT_EQ(t.Hand().MustDiscard, 0);
        EXPECT_FALSE(t.state().countdown.TurnCountdownOn);
        EXPECT_FALSE(t.t().Number.Visible || t.t().Time_Img.Visible);
        for (long k = 0; k <= 4; ++k) EXPECT_FALSE(t.buttons().Operation(k).Visible) << k;
        EXPECT_EQ(t.Seat(0).handCount, 13);
      } else if (pos == 0) {
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(t.state().countdown.TurnCountdownOn);
      } else {
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(t.state().claim.ClaimAnswered, -1);
        EXPECT_EQ(t.state().claim.ClaimOffered[1], 2);
        EXPECT_FALSE(t.state().countdown.TurnCountdownOn);
        EXPECT_FALSE(t.buttons().Operation(1).Visible);
      }
    }
  }
}

// The link keeps an offer's session bytes before its handler runs, so the answers that a
// locked hand sends at once echo the offer's, not those of the frame before.
TEST(ClaimOptions, TheAnswersOfALockedHandEchoTheOffersSessionBytes) {
  OfferTable t;
  t.Hold(0, 14, 0x23);
  t.state().claim.HandLocked = -1;
  t->link.SessionBytes[0] = 0x12;
  t->link.SessionBytes[1] = 0x34;
  ASSERT_FALSE(
      t.Dispatch(ServerFrame(CmdClaimOptions, t.Bit(0), {ActPass | ActPeng}, {}, {0xAB, 0xCD})));
  ByteRing ring = t->link.SendRing;
  ASSERT_EQ(ring.Waiting(), 2 * PacketSize);  // the pass and the discard
  for (; ring.HasFrame(); ring.DropFrame()) {
    const Frame sent = ring.PeekFrame();
    EXPECT_EQ(sent[260], 0xAB);
    EXPECT_EQ(sent[261], 0xCD);
  }
}

// The claim's action and its three tiles go to the claim display: another seat's peng is
// laid with the tiles in their order, and a hu names the winner.
TEST(Claim, TheTilesGoToTheClaimDisplay) {
  HandTable t;
  t.Hold(2, 5, 0x81, 70);
  t.Hand().LastDiscardImage = 120;
  t.Hand().LastDiscardTile = 0x83;
  ASSERT_FALSE(t.Dispatch(CmdClaim, t.Bit(2), {ActPeng, 0x81, 0x82, 0x83}));
  const SeatHand& seat = t.Seat(2);
  for (long j = 0; j <= 2; ++j) {
    EXPECT_EQ(seat.mj[seat.meldPos - 5 + j].typ, TypPeng) << j;
    EXPECT_EQ(seat.mj[seat.meldPos - 5 + j].value, 0x81 + j) << j;
  }
  ASSERT_FALSE(t.Dispatch(CmdClaim, t.Bit(3), {ActHu, 0, 0, 0}));
  EXPECT_EQ(t.Hand().WinnerPos, 3);
}

// With the robot on, the tiles a claim shows count as seen: chi and peng one each of their
// first two tiles, an exposed kong three of its last, an added kong one; with it off, or
// while watching, nothing.
TEST(Claim, WithTheRobotOnClaimedTilesCountAsSeen) {
  struct Case {
    int16_t action;
    int16_t t1, t2, t3;
    std::vector<std::pair<std::pair<long, long>, int16_t>> seen;
  };
  for (const Case& c : {Case{ActChi, 0x21, 0x22, 0x23, {{{1, 1}, 1}, {{1, 2}, 1}, {{1, 3}, 0}}},
                        Case{ActPeng, 0x15, 0x15, 0x15, {{{0, 5}, 2}}},
                        Case{ActMingGang, 0x47, 0x47, 0x47, {{{2, 7}, 3}}},
                        Case{ActJiaGang, 0, 0, 0x89, {{{3, 9}, 1}}},
                        Case{ActAnGang, 0x33, 0x33, 0x33, {{{1, 3}, 0}}}}) {
    for (int16_t robot : {-1, 0}) {
      for (int16_t watching : {0, -1}) {
        SCOPED_TRACE(::testing::Message() << c.action << " " << robot << " " << watching);
        HandTable t;
        t.state().robot.RobotMode = robot;
        t.state().login.WatchMode = watching;
        t.Hold(2, 5, 0x81, 70);
        t.Hand().LastDiscardImage = 120;
        ASSERT_FALSE(t.Dispatch(CmdClaim, t.Bit(2), {c.action, c.t1, c.t2, c.t3}));
        const bool counted = robot != 0 && watching == 0;
        for (const auto& [cell, n] : c.seen)
          EXPECT_EQ(t.state().robot.SeenCount(cell.first, cell.second), counted ? n : 0);
      }
    }
  }
}

}  // namespace
}  // namespace varlemo
