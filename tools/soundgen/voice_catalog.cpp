/*
 * Lists every voice file: AllVoiceSets crosses two languages with three voice numbers and both
 * sexes, and VoiceJobs gives each set one job per GameCalls entry and one per voice phrase row.
 * kVoiceNumbers ties each number to a pitch and speed, and EspeakVoiceFor looks only there, so a
 * set with any other number throws. EspeakCommand then turns a job into an espeak-ng argument
 * list.
 */
#include "voice_catalog.h"

#include <stdexcept>
#include <utility>

namespace soundgen {
namespace {

struct VoiceNumberStyle {
  const char* number;
  int pitch;
  int speed;
};

// The three voice numbers differ in pitch and pace so that players at one table tell them apart.
constexpr VoiceNumberStyle kVoiceNumbers[] = {
    {"10", 50, 165},
    {"20", 66, 182},
    {"30", 36, 148},
};

}  // namespace

// 2 languages × 3 numbers × 2 sexes gives 12 sets, language outermost.
std::vector<VoiceSet> AllVoiceSets() {
  const std::pair<VoiceLanguage, const char*> languages[] = {{VoiceLanguage::kStandard, "00"},
                                                             {VoiceLanguage::kDialect, "27"}};
  std::vector<VoiceSet> sets;
  for (const auto& [language, code] : languages) {
    for (const VoiceNumberStyle& style : kVoiceNumbers) {
      // A man is sex 1 with voice-sex 3 and a woman sex 0 with voice-sex 2; pushing the man first
      // fixes the order of jobs in VoiceJobs.
      sets.push_back({language, code, style.number, 1, 3});
      sets.push_back({language, code, style.number, 0, 2});
    }
  }
  return sets;
}

std::string VoiceFileName(const VoiceSet& set, std::string_view tail) {
  std::string name = "v";
  name += set.language_code;
  name += set.number;
  name += std::to_string(set.sex);
  // Standard speech "00", voice "10", a man (1 then 3) and tail "45" give v00101345.wav.
  name += std::to_string(set.voice_sex);
  name += tail;
  name += ".wav";
  return name;
}

EspeakVoice EspeakVoiceFor(const VoiceSet& set) {
  const std::string base = set.language == VoiceLanguage::kStandard ? "cmn-latn-pinyin" : "yue";
  const std::string variant = set.sex == 0 ? "+f3" : "+m3";
  for (const VoiceNumberStyle& style : kVoiceNumbers) {
    if (set.number == style.number) return {base + variant, style.pitch, style.speed};
  }
  // Reached only when the set's number matches none in kVoiceNumbers.
  throw std::invalid_argument("no voice number " + set.number);
}

std::vector<VoiceJob> VoiceJobs(const std::vector<std::string>& voice_phrases) {
  std::vector<VoiceJob> jobs;
  for (const VoiceSet& set : AllVoiceSets()) {
    const EspeakVoice voice = EspeakVoiceFor(set);
    for (const SpokenCall& call : GameCalls(set.language)) {
      jobs.push_back({VoiceFileName(set, call.tail), call.text, voice});
    }
    for (std::size_t row = 0; row < voice_phrases.size(); ++row) {
      // Rows count from 1, so index 2 gets tail "a3"; an empty phrase still gets a job, which
      // becomes silence.
      const std::string tail = std::string("a").append(std::to_string(row + 1));
      jobs.push_back({VoiceFileName(set, tail), voice_phrases[row], voice});
    }
  }
  return jobs;
}

std::vector<std::string> EspeakCommand(const std::string& program, const VoiceJob& job,
                                       const std::filesystem::path& output) {
  return {program,
          "-v",
          job.voice.name,
          "-p",
          std::to_string(job.voice.pitch),
          "-s",
          std::to_string(job.voice.speed),
          "-b",
          "1",   // the text is UTF-8 whatever the locale
          "-z",  // no pause after the last word: calls follow each other quickly
          "-w",
          output.string(),
          "--",  // a phrase may start with '-'
          job.text};
}

}  // namespace soundgen
