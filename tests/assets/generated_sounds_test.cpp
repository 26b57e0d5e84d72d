/*
 * Checks that the build put its generated sounds in place: six effect WAVs under common/music,
 * each over 1000 bytes, and a voice file for every language, voice number, sex and tail that
 * VoiceFile can name. The number of voiced phrases is read from the built chat.ini.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ini_file.h"
#include "core/voice_file.h"

namespace varlemo {
namespace {

namespace fs = std::filesystem;

// VARLEMO_BUILD_DIR is a macro, and every path below is resolved under it, so the test inspects
// the build's output tree.
const fs::path kBuild = VARLEMO_BUILD_DIR;

TEST(GeneratedSounds, TheSixEffectsExist) {
  for (const char* name : {"majiang", "dapai", "qupai", "xipai", "zhise", "tishi"}) {
    const fs::path file = kBuild / "common" / "music" / (std::string(name) + ".wav");
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

TEST(GeneratedSounds, EveryVoiceFileTheClientCanAskForExists) {
  classIniFile phrases;
  phrases.INIFileName((kBuild / "bin" / "chat.ini").string());
  const int voiced = std::stoi(phrases.GetIniKey("Phrase2", "num"));
  ASSERT_GT(voiced, 0);
  EXPECT_FALSE(phrases.GetIniKey("Phrase1", "1").empty());

  std::vector<std::string> tails = {kTailChi,           kTailPeng,     kTailKong,
                                    kTailRedDragonKong, kTailWildKong, kTailHu};
  // Suit 1 has ranks 1 to 7 and suits 2, 4 and 8 have ranks 1 to 9, giving 7 + 27 = 34 discard
  // tails; with the six claim tails that is the 40 in the final count.
  for (int suit : {1, 2, 4, 8})
    for (int rank = 1; rank <= (suit == 1 ? 7 : 9); ++rank)
      tails.push_back(*DiscardTail(suit * 16 + rank));
  for (int row = 0; row < voiced; ++row) tails.push_back(PhraseTail(row));

  const std::string voiceDir = (kBuild / "common" / "mj").string() + "/";
  int checked = 0;
  for (const char* lang : {"00", "27"})
    for (const char* number : {"10", "20", "30"})
      for (auto [sex, voiceSex] : {std::pair{1, 3}, std::pair{0, 2}})
        for (const std::string& tail : tails) {
          auto file = VoiceFile(voiceDir, {lang, number, sex, voiceSex}, tail);
          ASSERT_TRUE(file);
          EXPECT_TRUE(fs::exists(*file)) << *file;
          ++checked;
        }
  // Each tail is tried in 2 languages × 3 numbers × 2 sexes = 12 forms; with voiced = 5 that is 12
  // * 45 = 540 checks.
  EXPECT_EQ(checked, 12 * (40 + voiced));
}

}  // namespace
}  // namespace varlemo
