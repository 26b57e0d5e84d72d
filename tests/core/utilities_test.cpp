/*
 * Checks the text helpers and the waiting helpers. AddWrappedText is read back through a list
 * box's items, PadLeft and IsSingleByteChar are checked against mixed single- and double-byte
 * text, WaitSeconds and SleepSeconds are timed on the test loop's clock with a running timer, and
 * the debug log is checked for writing nothing while keeping its line and header formats.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/event_waits.h"
#include "core/utilities.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

// Wraps the text into a fresh list box and returns the lines it added.
std::vector<std::string> Wrap(const std::string& text, int16_t width) {
  Control list(ControlKind::ListBox, "Text1");
  AddWrappedText(list, text, width);
  return list.items;
}

TEST(AddWrappedText, LinesOfWidthUnits) {
  std::string han;
  for (int i = 0; i < 30; ++i) han += "你";
  std::string han23;
  for (int i = 0; i < 23; ++i) han23 += "你";
  std::string han7;
  for (int i = 0; i < 7; ++i) han7 += "你";

  struct Case {
    std::string text;
    int16_t width;
    std::vector<std::string> lines;
  };
  // Width counts bytes: a double-byte character takes two, so 23 of them fill 46. Each
  // continuation line starts with a space that is not counted. A NUL ends the text, so a leading
  // NUL gives no lines.
  const std::vector<Case> cases = {
      {"abcdefghij", 4, {"abcd", " efgh", " ij"}},
      {std::string(46, 'a'), 46, {std::string(46, 'a')}},
      {std::string(47, 'a'), 46, {std::string(46, 'a'), " a"}},
      {han, 46, {han23, " " + han7}},
      {"ab你", 3, {"ab你"}},  // a double-byte character may carry a line past the limit
      {"ab你c", 3, {"ab你", " c"}},
      {std::string("abc\0def", 7), 2, {"ab", " c"}},
      {"", 4, {}},
      {std::string("\0abc", 4), 4, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text;
}

// PadLeft pads by width units, so one double-byte character needs only two spaces to reach 3.
// IsSingleByteChar gives -1 when the text starts with a single-byte character and 0 otherwise.
TEST(Utilities, PadLeftAndSingleByteTest) {
  EXPECT_EQ(PadLeft("abcde", 3), "abcde");
  EXPECT_EQ(PadLeft("abcde", 8), "   abcde");
  EXPECT_EQ(PadLeft("胡", 3), "  胡");
  EXPECT_EQ(IsSingleByteChar("a"), -1);
  EXPECT_EQ(IsSingleByteChar("你好"), 0);
  EXPECT_EQ(IsSingleByteChar("1你"), -1);
}

TEST(Utilities, WaitRunsEventsAndSleepBlocksThem) {
  testing::TestClient t;
  auto& loop = t.platform.Loop();
  auto timer = loop.CreateTimer();
  int ticks = 0;
  timer->onTimer = [&] { ++ticks; };
  timer->SetInterval(50);
  timer->SetEnabled(true);

  // With a 50 ms timer, a wait of 0.4 s lets eight ticks run.
  const double start = loop.Now();
  WaitSeconds(*t, 0.4f);
  EXPECT_GT(loop.Now() - start, 0.4);
  EXPECT_LT(loop.Now() - start, 0.41);
  EXPECT_EQ(ticks, 8);

  const double before = loop.Now();
  WaitSeconds(*t, -1.0f);
  EXPECT_EQ(loop.Now(), before);  // a negative wait returns at once
  WaitSeconds(*t, 0.0f);
  EXPECT_GT(loop.Now(), before);  // zero waits for the clock's next step

  // The zero wait's step counts in the two seconds measured from before.
  const int ticksBefore = ticks;
  SleepSeconds(loop, 2.0f);
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_NEAR(loop.Now() - before, 2.0, 0.06);
}

// Nothing is written under a caption-named file in the program folder, while the formats stay in
// use.
TEST(DebugLog, IsSwitchedOffAndKeepsItsFormats) {
  testing::TestClient t;
  t.platform.programFolder = std::filesystem::temp_directory_path().string();
  t->ui.MainForm.Caption = "debuglogtest";
  WriteDebugLog(*t, "hello", 0);
  EXPECT_FALSE(std::filesystem::exists(t.platform.programFolder + "/debuglogtestlog.txt"));
  EXPECT_EQ(DebugLogLine("hello", "2026/12/14 10:00:00"), "hello    (2026/12/14 10:00:00)\r\n\r\n");
  const std::string header = DebugLogHeader("D", 4);
  EXPECT_EQ(header.substr(0, 8), "\r\n\r\n\r\n\r\n");
  EXPECT_NE(header.find(std::string(32, '<') + "D" + std::string(40, '>') + "\r\n我的座位号为:4"),
            std::string::npos);
}

}  // namespace
}  // namespace varlemo
