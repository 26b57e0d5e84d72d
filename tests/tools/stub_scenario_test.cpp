/*
 * Tests the scenario parser and the frame helpers. ParseScenario must read every step kind with
 * its fields and defaults, and must throw a ScenarioError naming the line of a bad step.
 * BuildFrame must place a send step's fields in a frame, and Mismatch must compare only the fields
 * an expect step names and report the first difference.
 */
#include <gtest/gtest.h>

#include "frame_fields.h"
#include "scenario.h"

namespace stub {
namespace {

TEST(StubScenario, ReadsEveryKindOfStep) {
  const std::vector<Step> steps = ParseScenario(R"(# a comment
accept within=2.5
ignore cmd=24

send cmd=19 seat=8 values=1,-1,97,3 session=7,9 text@16="张三 说" repeat=3 bytes=600
expect cmd=18 hex@16=706c # trailing comment
expect cmd=24 after=4.5 within=5.5
wait 0.25
close
closed within=3
cue
cue within=90
)");
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0].kind, Step::Kind::Accept);
  EXPECT_EQ(steps[0].within, 2.5);
  EXPECT_EQ(steps[1].kind, Step::Kind::Ignore);
  const Step& send = steps[2];
  EXPECT_EQ(send.line, 5);
  EXPECT_EQ(send.repeat, 3);
  EXPECT_EQ(send.bytes, 600);
  EXPECT_EQ(steps[3].bytes, -1);  // all of them
  // Values may be negative.
  EXPECT_EQ(send.fields.values[1], -1);
  ASSERT_EQ(send.fields.payloads.size(), 1u);
  // The text is stored as its encoded bytes, not as the source's UTF-8 bytes.
  EXPECT_EQ(send.fields.payloads[0].bytes,
            (std::vector<uint8_t>{0xD5, 0xC5, 0xC8, 0xFD, ' ', 0xCB, 0xB5}));
  EXPECT_EQ(steps[3].within, 5);  // the default
  EXPECT_EQ(steps[4].after, 4.5);
  EXPECT_EQ(steps[5].seconds, 0.25);
  EXPECT_EQ(steps[6].kind, Step::Kind::Close);
  EXPECT_EQ(steps[7].kind, Step::Kind::Closed);
  EXPECT_EQ(steps[7].within, 3);
  EXPECT_EQ(steps[8].kind, Step::Kind::Cue);
  EXPECT_EQ(steps[8].within, 60);  // the default
  EXPECT_EQ(steps[9].within, 90);
}

TEST(StubScenario, NamesTheLineOfAnError) {
  for (const char* text :
       {"accept\nsend cmd=x", "accept\nfly away", "accept\nexpect seat", "accept\nsend hex@16=abc",
        "accept\nwait", "accept\nclose cmd=1", "accept\nclosed cmd=1", "accept\nsend text@300=a",
        "accept\nsend values=1,2,3,4,5", "accept\nsend cmd=1 bytes=-1",
        "accept\nexpect cmd=1 bytes=3", "accept\ncue cmd=1"}) {
    try {
      ParseScenario(text);
      ADD_FAILURE() << text;
    } catch (const ScenarioError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with("line 2: ")) << e.what();
    }
  }
}

TEST(StubFrames, BuildAndMatchWithTheClientsCodec) {
  const std::vector<Step> steps = ParseScenario(
      "send cmd=17 seat=1 values=5,-2,0,300 session=1,2 text@16=ab repeat=2\n"
      "expect cmd=17 values=6 text@16=ab\n"
      "expect text@16=a\n");
  // Copy index 1: value0 5 counts up to 6; values are big-endian pairs from byte 8, so -2 becomes
  // FF FE and 300 becomes 01 2C; the session sits at bytes 260 and 261.
  const varlemo::Frame second = BuildFrame(steps[0].fields, 1);
  EXPECT_EQ(second[3], 17);
  EXPECT_EQ(second[9], 6);  // value(0) counts up per copy
  EXPECT_EQ(second[10], 0xFF);
  EXPECT_EQ(second[11], 0xFE);
  EXPECT_EQ(second[14], 0x01);
  EXPECT_EQ(second[15], 0x2C);
  EXPECT_EQ(second[260], 1);
  EXPECT_EQ(second[261], 2);
  // The expect step names only cmd, value0 and the text, so the other values of the frame are not
  // compared.
  EXPECT_EQ(Mismatch(steps[1].fields, second), "");
  EXPECT_NE(Mismatch(steps[1].fields, BuildFrame(steps[0].fields, 0)).find("value0=5 (want 6)"),
            std::string::npos);
  // A text matches only up to its end.
  EXPECT_NE(Mismatch(steps[2].fields, second), "");
}

}  // namespace
}  // namespace stub
