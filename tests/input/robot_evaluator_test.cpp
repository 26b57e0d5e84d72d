// The robot's hand evaluator on hands laid straight into the own seat's slots.

#include <gtest/gtest.h>

#include <vector>

#include "core/seat_hand.h"
#include "input/robot_evaluator.h"

namespace varlemo {
namespace {

constexpr int16_t B(int rank) {
  return static_cast<int16_t>(0x20 + rank);
}
constexpr int16_t C(int rank) {
  return static_cast<int16_t>(0x40 + rank);
}
constexpr int16_t D(int rank) {
  return static_cast<int16_t>(0x80 + rank);
}
constexpr int16_t kEast = 0x11;
constexpr int16_t kNorth = 0x14;

// The own seat with the given concealed tiles from slot 3 on (melds before them).
struct RobotHand {
  explicit RobotHand(const std::vector<int16_t>& tiles) {
    own.handStart = 3;
    own.handCount = static_cast<int16_t>(tiles.size());
    for (size_t k = 0; k < tiles.size(); ++k)
      own.mj[3 + static_cast<long>(k)] = MjCard{TypHand, tiles[k], static_cast<int16_t>(50 + k)};
  }
  int16_t Suit(int16_t mode, int16_t tile) {
    ai.CountHandTiles();
    return ai.EvaluateSuit(mode, static_cast<uint8_t>(tile));
  }
  SeatHand own;
  SuitRankCounts seen;
  HandEvaluator ai{own, seen};
};

TEST(RobotEvaluator, ValuesASuitByItsMeldsAndLeftovers) {
  struct Case {
    std::vector<int16_t> tiles;
    int16_t value;
    int16_t leftoversOnly;
  };
  const Case cases[] = {
      {{B(1), B(2), B(3)}, 1000, 0},  // one chi, nothing left over
      {{B(5)}, -23, -23},
      {{B(1)}, -45, -45},
      {{B(2)}, -26, -26},
      {{B(5), B(5)}, 28, 28},
      {{kEast}, -100, -100},
      {{kEast, kEast}, -30, -30},
      {{kEast, kEast, kEast}, 1000, 0},
      {{kEast, kEast, kEast, kEast}, 1050, 50},  // a pung and one East at -100 + 50 x 3
      // Runs from the least connected end, the lower first on a tie: 2-3-4, then 5-6-7, and
      // the 8 left over beside two meld tiles.
      {{B(2), B(3), B(4), B(5), B(6), B(7), B(8)}, 1982, -18},
  };
  for (const Case& c : cases) {
    RobotHand hand(c.tiles);
    EXPECT_EQ(hand.Suit(HandEvaluator::kAsCounted, c.tiles[0]), c.value) << c.tiles.size();
    EXPECT_EQ(hand.Suit(HandEvaluator::kLeftoversOnly, c.tiles[0]), c.leftoversOnly)
        << c.tiles.size();
  }
}

TEST(RobotEvaluator, OnlyTheTilesSuitCountsAndSeenCopiesCostTwoEach) {
  RobotHand hand({B(5), C(1), kEast, D(9)});
  EXPECT_EQ(hand.Suit(0, B(9)), -23);  // the rank of the tile asked about does not matter
  hand.seen(1, 5) = 3;
  hand.seen(2, 5) = 4;  // another suit's seen tiles change nothing here
  EXPECT_EQ(hand.Suit(0, B(1)), -29);
  hand.seen(0, 1) = 2;
  EXPECT_EQ(hand.Suit(0, kEast), -104);
}

TEST(RobotEvaluator, ModeOneValuesTheSuitWithoutOneTileAndPutsItBack) {
  RobotHand hand({B(5), B(5), B(1)});
  hand.ai.CountHandTiles();
  // Without one 5: 1 and 5 apart (-43 and -21).
  EXPECT_EQ(hand.ai.EvaluateSuit(HandEvaluator::kWithoutTile, B(5)), -64);
  EXPECT_EQ(hand.ai.OwnTileCount(1, 5), 2);
}

TEST(RobotEvaluator, AnEvaluationUsesUpTheMeldsItCountsUntilTheNextCount) {
  RobotHand hand({B(1), B(2), B(3), B(7)});
  hand.ai.CountHandTiles();
  EXPECT_EQ(hand.ai.EvaluateSuit(0, B(1)), 1000 - 43);
  EXPECT_EQ(hand.ai.OwnTileCount(1, 1), 0);
  EXPECT_EQ(hand.ai.MeldUsed(1, 2), 1);
  // The second evaluation sees only the 7, still next to the meld of the first.
  EXPECT_EQ(hand.ai.EvaluateSuit(0, B(1)), -43);
  hand.ai.CountHandTiles();
  EXPECT_EQ(hand.ai.EvaluateSuit(0, B(1)), 1000 - 43);
}

TEST(RobotEvaluator, CountingCutsSlotValuesToTheirLowByteAndSkipsFlowers) {
  RobotHand hand({static_cast<int16_t>(0x4000 | B(4)), 3});
  hand.ai.CountHandTiles();
  EXPECT_EQ(hand.own.mj[3].value, B(4));
  EXPECT_EQ(hand.ai.OwnTileCount(1, 4), 1);
  EXPECT_EQ(hand.ai.OwnTileCount(0, 3), 1);  // a flower counts as the honour of its rank
}

TEST(RobotEvaluator, DiscardsALoneHonourBeforeALoneMiddleTile) {
  RobotHand hand({B(1), B(2), B(3), C(4), C(5), C(6), D(7), D(8), D(9), B(5), kNorth});
  EXPECT_EQ(hand.ai.ChooseDiscard(), kNorth);
}

TEST(RobotEvaluator, AmongEqualDiscardsTheLowestSlotWins) {
  RobotHand hand({B(1), C(1), B(9)});
  // Lone terminals all cost the same; the first slot's is chosen.
  EXPECT_EQ(hand.ai.ChooseDiscard(), B(1));
}

TEST(RobotEvaluator, AChiWithoutPartnersIsNotWorthIt) {
  RobotHand hand({B(1), B(9), C(5), kEast});
  EXPECT_FALSE(hand.ai.ShouldClaim(HandEvaluator::kChi, B(5)));
  EXPECT_EQ(hand.ai.ClaimPartner1, 0);
  EXPECT_EQ(hand.ai.ClaimPartner2, 0);
}

// 3-4 and 6-7 around an offered 5 leave the same value either way: the run below is kept.
TEST(RobotEvaluator, AChiTieKeepsTheEarlierPartners) {
  RobotHand hand({kEast, B(6), B(7), B(3), B(4)});
  EXPECT_TRUE(hand.ai.ShouldClaim(HandEvaluator::kChi, B(5)));
  EXPECT_EQ(hand.ai.ClaimPartner1, 6);  // the slot of the 3
  EXPECT_EQ(hand.ai.ClaimPartner2, 7);  // the slot of the 4
}

TEST(RobotEvaluator, AClaimMustGainMoreThan150) {
  // 4-6 waiting on a 5: the run gains a lot.
  RobotHand run({B(4), B(6), C(9)});
  EXPECT_TRUE(run.ai.ShouldClaim(HandEvaluator::kChi, B(5)));
  EXPECT_EQ(run.ai.ClaimPartner1, 3);
  EXPECT_EQ(run.ai.ClaimPartner2, 4);
  // A pair of East becomes a pung: -30 before, 1000 after.
  RobotHand pair({kEast, kEast, B(2)});
  EXPECT_TRUE(pair.ai.ShouldClaim(2, kEast));
  EXPECT_EQ(pair.ai.ClaimPartner1, kEast);
  EXPECT_EQ(pair.ai.ClaimPartner2, 0);
  // A fourth East adds nothing to the pung the hand holds: one East is left over instead.
  RobotHand pung({kEast, kEast, kEast, B(2)});
  EXPECT_FALSE(pung.ai.ShouldClaim(2, kEast));
}

TEST(RobotEvaluator, APengCheckWithoutThePairRaises) {
  RobotHand hand({kEast, B(2)});
  EXPECT_THROW(hand.ai.ShouldClaim(2, kEast), ClientError);
}

TEST(RobotEvaluator, AKongWantsLeftoversAboveMinus100) {
  RobotHand lone({kEast, B(1), B(2), B(3)});  // -100
  EXPECT_FALSE(lone.ai.ShouldGang());
  RobotHand close({B(3), C(2), kEast, kEast});  // -43 - 26 - 30 = -99
  EXPECT_TRUE(close.ai.ShouldGang());
}

}  // namespace
}  // namespace varlemo
