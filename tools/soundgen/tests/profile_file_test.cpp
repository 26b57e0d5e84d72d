#include "profile_file.h"

#include <gtest/gtest.h>

namespace soundgen {
namespace {

struct Lookup {
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

TEST(ProfileFile, FindsValuesAsTheClientDoes) {
  const ProfileFile file = ProfileFile::Parse(
      "orphan=before any section\r\n"
      "[Phrase2]\r\n"
      "NUM = 3 \r\n"
      "; 1=a comment\r\n"
      "1=  spaced out  \r\n"
      "2=\"quoted \"\r\n"
      "3=a=b\r\n"
      "1=second copy\r\n"
      "[ Other ]\n"
      "k=v\n"
      "[phrase2]\n"
      "4=in a repeated section\n"
      "[Empty]\n"
      "[Last]\n"
      "x=no newline at the end");
  const Lookup lookups[] = {
      {"phrase2", "num", "3"},           // names match without regard to case
      {"Phrase2", "1", "spaced out"},    // blanks around the value go, the first copy wins
      {"Phrase2", "2", "quoted "},       // enclosing quotes go, what they held stays
      {"Phrase2", "3", "a=b"},           // the value starts after the first '='
      {"Phrase2", "; 1", std::nullopt},  // a comment is not a key
      {"Phrase2", "4", std::nullopt},    // only the first section of a name counts
      {"Other", "k", "v"},
      {"Empty", "k", std::nullopt},
      {"Last", "x", "no newline at the end"},
      {"Missing", "num", std::nullopt},
      {"", "orphan", std::nullopt},
  };
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(std::string(lookup.section) + "/" + lookup.key);
    EXPECT_EQ(file.Value(lookup.section, lookup.key), lookup.expected);
  }
}

TEST(ProfileFile, SplitsGbkValuesOnTheRawBytes) {
  // The trail byte 0x5D is ']' and 0x5B is '[': neither may be taken for a section line.
  const ProfileFile file = ProfileFile::Parse("[S]\n1=\x81\x5D\x81\x5B\n2=x\n");
  EXPECT_EQ(file.Value("S", "1"), "\x81\x5D\x81\x5B");
  EXPECT_EQ(file.Value("S", "2"), "x");
}

}  // namespace
}  // namespace soundgen
