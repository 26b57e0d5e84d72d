/*
 * Checks the values a newly built TableState holds before any hand, and that index 4 of custom and
 * index 21 of a seat's mj throw ClientError.
 */
#include <gtest/gtest.h>

#include "core/table_state.h"

namespace varlemo {
namespace {

TEST(TableState, StartValues) {
  TableState s;
  EXPECT_EQ(s.countdown.TurnSeconds, 8);
  EXPECT_EQ(s.login.FirstStart, -1);
  EXPECT_EQ(s.hand.WildTile, 0);  // -1 only after the first hand reset
  EXPECT_EQ(s.hand.LastDiscardImage, -1);
  EXPECT_EQ(s.hand.BlinkImage, -1);
  EXPECT_EQ(s.login.LoginOK, 0);
  EXPECT_FALSE(s.countdown.TurnCountdownOn);
  EXPECT_EQ(s.ScaleX, 1.0f);
  EXPECT_EQ(s.custom[3].seat, 0);
  EXPECT_THROW(s.custom[4], ClientError);
  EXPECT_THROW(s.custom[0].mj[21], ClientError);
}

}  // namespace
}  // namespace varlemo
