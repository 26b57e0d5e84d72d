#include "voice_catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace soundgen {
namespace {

constexpr std::size_t kVoiceSets = 2 * 3 * 2;  // languages x voice numbers x sexes
constexpr std::size_t kCallsPerSet = 7 + 3 * 9 + 6;

const VoiceJob* FindJob(const std::vector<VoiceJob>& jobs, std::string_view name) {
  const auto it = std::find_if(jobs.begin(), jobs.end(),
                               [&](const VoiceJob& job) { return job.file_name == name; });
  return it == jobs.end() ? nullptr : &*it;
}

TEST(VoiceCatalog, EveryNameTheClientBuildsIsMadeOnce) {
  const std::vector<VoiceJob> jobs = VoiceJobs({"你好", "", "再见"});
  EXPECT_EQ(jobs.size(), kVoiceSets * (kCallsPerSet + 3));
  std::set<std::string> names;
  for (const VoiceJob& job : jobs) EXPECT_TRUE(names.insert(job.file_name).second) << job.file_name;

  struct Case {
    const char* file_name;
    const char* says;  // nullptr: not checked
  };
  const Case cases[] = {
      {"v00101345.wav", "wu3 tong3"},  // a man, standard voice 10, the 5 of dots
      {"v00101387.wav", "qi1 wan4"},   // the 7 of characters: suit digit 8
      {"v00101381.wav", "yi2 wan4"},   // "one" rises before a falling tone
      {"v00101321.wav", "yi1 tiao2"},
      {"v00101311.wav", "dong1 feng1"},  // honours: East first
      {"v00101317.wav", "bai2 ban3"},    // ... white dragon last
      {"v00101302.wav", "peng4"},
      {"v00101309.wav", "hu2"},
      {"v00300204.wav", "hong2 zhong1 gang4"},
      {"v27300281.wav", "一萬"},   // a woman, dialect voice 30, the 1 of characters
      {"v27100205.wav", nullptr},  // wild-tile kong
      {"v002013a3.wav", "再见"},   // voice phrase row 3
      {"v27200201.wav", nullptr},  // chi
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_name);
    const VoiceJob* job = FindJob(jobs, c.file_name);
    ASSERT_NE(job, nullptr);
    if (c.says != nullptr) {
      EXPECT_EQ(job->text, c.says);
    }
  }
  EXPECT_EQ(FindJob(jobs, "v00101318.wav"), nullptr);  // there is no eighth honour
  EXPECT_EQ(FindJob(jobs, "v00101340.wav"), nullptr);  // ranks start at 1
  EXPECT_EQ(FindJob(jobs, "v001013a4.wav"), nullptr);  // only the rows there are
}

TEST(VoiceCatalog, VoicesDifferBySexLanguageAndNumber) {
  std::set<std::tuple<std::string, int, int>> distinct;
  for (const VoiceSet& set : AllVoiceSets()) {
    const EspeakVoice voice = EspeakVoiceFor(set);
    const std::string base = set.language == VoiceLanguage::kStandard ? "cmn-latn-pinyin" : "yue";
    EXPECT_EQ(voice.name, base + (set.sex == 0 ? "+f3" : "+m3"));
    EXPECT_EQ(set.voice_sex, set.sex == 0 ? 2 : 3);
    distinct.insert({voice.name, voice.pitch, voice.speed});
  }
  EXPECT_EQ(distinct.size(), kVoiceSets);
}

TEST(VoiceCatalog, TextReachesEspeakAsOneArgumentAfterTheOptions) {
  const VoiceJob job{"v00101302.wav", "-p 99 别急", {"cmn-latn-pinyin+m3", 50, 165}};
  const std::vector<std::string> command = EspeakCommand("espeak-ng", job, "/out/x.wav.part");
  ASSERT_GE(command.size(), 3u);
  EXPECT_EQ(command.front(), "espeak-ng");
  EXPECT_EQ(command[command.size() - 2], "--");
  EXPECT_EQ(command.back(), "-p 99 别急");
  const auto w = std::find(command.begin(), command.end(), "-w");
  ASSERT_NE(w, command.end());
  EXPECT_EQ(*(w + 1), "/out/x.wav.part");
}

}  // namespace
}  // namespace soundgen
