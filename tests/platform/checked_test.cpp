/*
 * Tests that the bounded arrays and the narrowing, rounding and integer helpers raise ClientError
 * on out-of-range input instead of wrapping or indexing past the end.
 */
#include <gtest/gtest.h>

#include "platform/client_error.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

TEST(Checked, AccessOutsideTheBoundsThrows) {
  // Both bounds are inclusive: indices 1 through 3 are valid, so 0 and 4 throw.
  Checked<int, 1, 3> a;
  a[1] = 5;
  a[3] = 7;
  EXPECT_EQ(a[1], 5);
  EXPECT_THROW(a[0], ClientError);
  EXPECT_THROW(a[4], ClientError);
  // Each index is checked against its own range, and -1 falls below the lower bound 0.
  Checked2<int, 0, 3, 0, 20> b;
  b(3, 20) = 1;
  EXPECT_THROW(b(4, 0), ClientError);
  EXPECT_THROW(b(0, 21), ClientError);
  EXPECT_THROW(b(-1, 0), ClientError);
}

TEST(Checked, NarrowingIntoFieldsRaisesInsteadOfWrapping) {
  EXPECT_EQ(ToInt16(-32768), -32768);
  EXPECT_EQ(ToInt16(32767), 32767);
  EXPECT_THROW(ToInt16(32768), ClientError);
  EXPECT_THROW(ToInt16(-32769), ClientError);
  EXPECT_THROW(ToByte(256), ClientError);
  EXPECT_THROW(ToByte(-1), ClientError);
  EXPECT_THROW(ToInt32(2147483648LL), ClientError);
}

TEST(IntMath, RoundingAndIntegerOperators) {
  struct Case {
    double in;
    int16_t out;
  };
  // Exact halves go to the even neighbour (36.5 to 36, -2.5 to -2); 60 * 0.78125 is 46.875, which
  // rounds to 47.
  for (Case c : {Case{37.5, 38},
                 {36.5, 36},
                 {0.5, 0},
                 {1.5, 2},
                 {-2.5, -2},
                 {28.125, 28},
                 {60 * 0.78125, 47},
                 {45 * 0.78125, 35}}) {
    EXPECT_EQ(RoundHalfEven16(c.in), c.out) << c.in;
  }
  // IntDiv truncates toward zero, and ModKeepSign keeps the dividend's sign: -7 by 3 leaves -1, 7
  // by -3 leaves 1.
  EXPECT_EQ(IntDiv(-7, 2), -3);
  EXPECT_EQ(ModKeepSign(-7, 3), -1);
  EXPECT_EQ(ModKeepSign(7, -3), 1);
  EXPECT_THROW(IntDiv(1, 0), ClientError);
  EXPECT_THROW(ModKeepSign(1, 0), ClientError);
}

}  // namespace
}  // namespace varlemo
