// The phrase file that ships with the client, as the client will read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "chat_phrases.h"
#include "phrase_file_export.h"

namespace soundgen {
namespace {

// The speech bubble shows about three lines of ten characters, and the chat message carries at
// most 100 characters including the sender's name, so phrases stay short.
constexpr std::size_t kMaxPhraseCharacters = 20;

std::size_t Utf8Characters(const std::string& text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::vector<std::string> ShippedPhrases(std::string_view section) {
  std::ifstream in(SHIPPED_PHRASE_SOURCE, std::ios::binary);
  const std::string utf8{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ReadPhrases(ProfileFile::Parse(PhraseFileToGbk(utf8)), section);
}

TEST(ShippedPhraseFile, BothListsAreFullOfShortPhrases) {
  const std::vector<std::string> text = ShippedPhrases(kTextPhraseSection);
  const std::vector<std::string> voice = ShippedPhrases(kVoicePhraseSection);
  EXPECT_GE(text.size(), 10u);
  EXPECT_GE(voice.size(), 8u);
  for (const auto* list : {&text, &voice}) {
    for (const std::string& phrase : *list) {
      EXPECT_FALSE(phrase.empty());
      EXPECT_LE(Utf8Characters(phrase), kMaxPhraseCharacters) << phrase;
    }
  }
}

TEST(PhraseFileExport, KeepsLineEndingsDropsTheByteOrderMarkAndNamesABadLine) {
  EXPECT_EQ(PhraseFileToGbk("\xEF\xBB\xBF[Phrase2]\r\nnum=1\n1=好"),
            "[Phrase2]\r\nnum=1\n1=\xBA\xC3");
  try {
    PhraseFileToGbk("[Phrase2]\nnum=1\n1=\xF0\x9F\x98\x80\n");
    FAIL() << "an emoji has no GBK code";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace soundgen
