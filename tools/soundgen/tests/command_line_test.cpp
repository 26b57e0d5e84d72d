/*
 * Tests ParseCommandLine: two positionals make a GenerateRequest with defaults, options may come
 * before or between them, --write-ini makes a WriteIniRequest, and malformed lists throw
 * UsageError.
 */
#include "command_line.h"

#include <gtest/gtest.h>

namespace soundgen {
namespace {

TEST(CommandLine, GenerateWithAndWithoutOptions) {
  const auto plain = std::get<GenerateRequest>(ParseCommandLine({"out/common", "bin/chat.ini"}));
  EXPECT_EQ(plain.common_dir, "out/common");
  EXPECT_EQ(plain.chat_ini, "bin/chat.ini");
  // 0 is what an absent --jobs yields, even though an explicit --jobs 0 is rejected below.
  EXPECT_EQ(plain.jobs, 0);
  EXPECT_EQ(plain.espeak, "espeak-ng");

  const auto tuned = std::get<GenerateRequest>(
      ParseCommandLine({"--jobs", "2", "c", "--espeak", "/opt/espeak-ng", "i"}));
  EXPECT_EQ(tuned.jobs, 2);
  EXPECT_EQ(tuned.espeak, "/opt/espeak-ng");
  EXPECT_EQ(tuned.common_dir, "c");
  EXPECT_EQ(tuned.chat_ini, "i");
}

TEST(CommandLine, WriteIni) {
  const auto request = std::get<WriteIniRequest>(ParseCommandLine({"--write-ini", "a", "b"}));
  EXPECT_EQ(request.utf8_source, "a");
  EXPECT_EQ(request.gbk_output, "b");
}

TEST(CommandLine, RejectsWhatItCannotUse) {
  // Covers wrong positional counts, a zero or non-numeric --jobs, an option missing its value, an
  // unknown option, and --write-ini with one path.
  const std::vector<std::vector<std::string>> bad = {
      {},
      {"only-one"},
      {"a", "b", "c"},
      {"--jobs", "0", "a", "b"},
      {"--jobs", "2x", "a", "b"},
      {"a", "b", "--jobs"},
      {"--quiet", "a", "b"},
      {"--write-ini", "a"},
  };
  for (const auto& arguments : bad) {
    EXPECT_THROW(ParseCommandLine(arguments), UsageError) << testing::PrintToString(arguments);
  }
}

}  // namespace
}  // namespace soundgen
