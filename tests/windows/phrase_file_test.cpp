/*
 * Tests PhraseRows, which reads the rows of a named section from the text of a chat.ini file. It
 * also tests that the phrase window does not read a file past kMaxPhraseFileBytes. The cases walk
 * the profile rules: names match in any case, the first section and first key win, quotes are
 * stripped and comment lines skipped, the num count is bounded at both ends, and each row is cut
 * to 1023 bytes without splitting a two-byte character.
 */
#include "windows/chat/phrase_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/chat_table.h"
#include "windows/chat/canned_phrases.h"

namespace varlemo {
namespace {

TEST(PhraseFile, RowsFollowTheProfileRulesAndAreBounded) {
  const std::string longRow(1500, 'x');
  const struct {
    const char* name;
    std::string file;
    size_t rows;
    std::vector<std::pair<size_t, std::string>> shown;  // row index, text
  } cases[] = {
      {"the largest count", "[Phrase1]\nnum=32767\n1=a\n", kMaxPhraseRows, {{0, "a"}, {999, ""}}},
      {"a hexadecimal count", "[Phrase1]\nnum=&H7FFF\n2=b\n", kMaxPhraseRows, {{1, "b"}}},
      {"a negative count", "[Phrase1]\nnum=-5\n1=a\n", 0, {}},
      {"names in any case", "[phrase1]\r\nNUM=2\r\n1=a\r\n2=b\r\n", 2, {{0, "a"}, {1, "b"}}},
      {"the first section and key count",
       "[Phrase1]\nnum=1\n1=first\n1=second\n[Phrase1]\nnum=3\n",
       1,
       {{0, "first"}}},
      {"another section's keys do not", "[Other]\nnum=3\n[Phrase1]\n1=a\n", 0, {}},
      {"quotes and comments",
       "[Phrase1]\nnum=2\n;1=no\n1=\"  q  \"\n2='x'\n",
       2,
       {{0, "q"}, {1, "x"}}},
      {"a row cut to 1023 bytes",
       "[Phrase1]\nnum=1\n1=" + longRow + "\n",
       1,
       {{0, std::string(1023, 'x')}}},
      {"a two-byte character is not split",
       "[Phrase1]\nnum=1\n1=" + std::string(1022, 'x') + "\xB4\xF3\n",
       1,
       {{0, std::string(1022, 'x')}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // num=32767, written in decimal or as &H hex, is capped at kMaxPhraseRows. Missing keys give
    // empty rows, such as row 999, and a negative count gives no rows.
    const std::vector<std::string> rows = PhraseRows(c.file, "Phrase1");
    ASSERT_EQ(rows.size(), c.rows);
    for (const auto& [at, text] : c.shown) EXPECT_EQ(rows[at], text);
  }
}

// A phrase file over the size bound is not read at all: both lists stay empty, one log line
// says why, and the window still opens.
TEST(PhraseFile, AFileOverTheBoundIsNotRead) {
  testing::ChatTable f;
  {
    std::ofstream out(std::filesystem::path(f.folder) / "chat.ini", std::ios::binary);
    // The row alone is kMaxPhraseFileBytes long, so with the section header the file goes past the
    // bound.
    out << "[Phrase1]\nnum=1\n1=" << std::string(kMaxPhraseFileBytes, 'x') << "\n";
  }
  PhraseWindow& w = static_cast<PhraseWindow&>(Loaded(f.t->windows.chat.huifu));
  EXPECT_TRUE(w.List1.items.empty());
  EXPECT_TRUE(w.List2.items.empty());
  size_t logged = 0;
  for (const std::string& line : f.t.platform.logLines)
    logged += line.starts_with("chat.ini not read:");
  EXPECT_EQ(logged, 1u);
}

}  // namespace
}  // namespace varlemo
