/*
 * Tests the phrase reader: PhraseCount's reading of num, ReadPhrases returning rows 1 to num from
 * a parsed ProfileFile as UTF-8, errors that name the bad row, the byte limit on long rows, and an
 * error for a missing file.
 */
#include "chat_phrases.h"

#include <gtest/gtest.h>

namespace soundgen {
namespace {

TEST(ChatPhrases, CountTakesTheLeadingNumberRoundedToSixteenBits) {
  // Blanks between digits are skipped, a fraction rounds half to even (2.5 to 2, 3.5 to 4), and
  // negatives, non-numbers and anything past 32767 give 0.
  const std::pair<const char*, int> cases[] = {
      {"10", 10}, {" 1 2", 12}, {"3 phrases", 3}, {"2.5", 2},   {"3.5", 4}, {"-1", 0},
      {"", 0},    {"many", 0},  {"32767", 32767}, {"32768", 0}, {"+7", 7},  {".9", 1},
  };
  for (const auto& [num, expected] : cases) EXPECT_EQ(PhraseCount(num), expected) << num;
}

TEST(ChatPhrases, ReadsRowsOneToNumDecodedFromGbk) {
  const ProfileFile file = ProfileFile::Parse(
      "[Phrase1]\nnum=1\n1=text only\n"
      "[Phrase2]\nnum=3\n1=\xC4\xE3\xBA\xC3\n3=last\n4=beyond num\n");
  // Row 2 is absent yet comes back empty, keeping positions aligned with row numbers; row 4 lies
  // past num and is dropped.
  EXPECT_EQ(ReadPhrases(file, kVoicePhraseSection), (std::vector<std::string>{"你好", "", "last"}));
  EXPECT_EQ(ReadPhrases(file, kTextPhraseSection), (std::vector<std::string>{"text only"}));
  EXPECT_TRUE(ReadPhrases(file, "Missing").empty());
}

TEST(ChatPhrases, BadGbkNamesTheRow) {
  const ProfileFile file = ProfileFile::Parse("[Phrase2]\nnum=2\n1=ok\n2=\xFF\xFF\n");
  try {
    ReadPhrases(file, kVoicePhraseSection);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("[Phrase2] row 2"), std::string::npos);
  }
}

TEST(ChatPhrases, LongRowIsCutAtTheByteLimitWithoutSplittingACharacter) {
  // 1022 ASCII bytes and then a two-byte character that would end one byte past the limit.
  const std::string row = std::string(1022, 'x') + "\xC4\xE3" + "tail";
  const ProfileFile file = ProfileFile::Parse("[Phrase2]\nnum=1\n1=" + row + "\n");
  // Both bytes of the straddling character go, not just the one past the limit, so only the 1022
  // x's remain and the tail never shows.
  EXPECT_EQ(ReadPhrases(file, kVoicePhraseSection).at(0), std::string(1022, 'x'));
}

TEST(ChatPhrases, MissingFileIsAnError) {
  EXPECT_THROW(ReadPhraseFile("/nonexistent/chat.ini", kVoicePhraseSection), std::runtime_error);
}

}  // namespace
}  // namespace soundgen
