/*
 * Checks ParseLinkLine, FormatLinkLine, FormatResultLine and ParseLinkNumber. A line is a
 * lowercase post or send and three signed 32-bit decimals, separated by single spaces, and each
 * formatted line parses back to the same value.
 */
#include <gtest/gtest.h>

#include "platform/posix/link_line.h"

namespace varlemo::posix {
namespace {

TEST(LinkLine, ParsesExactlyTheTwoFormsWithSigned32BitNumbers) {
  struct Good {
    const char* line;
    LinkLine parsed;
  };
  const Good good[] = {
      {"post 22 0 0", {MessageDelivery::Posted, {22, 0, 0}}},
      {"send 274 61728 0", {MessageDelivery::Sent, {274, 61728, 0}}},
      {"post -2147483648 2147483647 -1", {MessageDelivery::Posted, {INT32_MIN, INT32_MAX, -1}}},
      {"send 0 007 -0", {MessageDelivery::Sent, {0, 7, 0}}},
  };
  for (const Good& g : good) {
    EXPECT_EQ(ParseLinkLine(g.line), g.parsed) << g.line;
    // Formatted lines end in a newline, which is removed before parsing again.
    std::string again = FormatLinkLine(g.parsed);
    ASSERT_EQ(again.back(), '\n');
    again.pop_back();
    EXPECT_EQ(ParseLinkLine(again), g.parsed) << again;
  }

  // Zero padding as in 007 is taken, but eleven or more digits are refused even when the value
  // fits.
  const char* bad[] = {
      "",
      "post",
      "post 1 0",
      "post 1 0 0 0",
      "post  1 0 0",
      " post 1 0 0",
      "post 1 0 0 ",
      "post 1 0 0\r",
      "post 1\t0 0",
      "POST 1 0 0",
      "put 1 0 0",
      "post +1 0 0",
      "post - 0 0",
      "post 1.0 0 0",
      "post 0x16 0 0",
      "post 2147483648 0 0",
      "post -2147483649 0 0",
      "post 4294967295 0 0",
      "post 00000000001 0 0",
      "send 1 0 0000000000000000000000000000000000000000000000000000000000001",
  };
  for (const char* line : bad) EXPECT_FALSE(ParseLinkLine(line)) << '"' << line << '"';
}

TEST(LinkLine, ResultLinesCarryOneNumber) {
  // A result line is the bare number plus a newline; parsing one refuses trailing spaces and empty
  // text.
  EXPECT_EQ(FormatResultLine(-5), "-5\n");
  EXPECT_EQ(ParseLinkNumber("1125"), 1125);
  EXPECT_FALSE(ParseLinkNumber("12 "));
  EXPECT_FALSE(ParseLinkNumber(""));
}

}  // namespace
}  // namespace varlemo::posix
