// Every spoken-call file the client can ask for, and how espeak-ng is asked to say it.
//
// A file is named "v" + language + voice number + sex digit + voice-sex digit + tail + ".wav",
// for example v00101345.wav: standard speech, voice 10, a man, the 5 of dots.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "spoken_calls.h"

namespace soundgen {

struct VoiceSet {
  VoiceLanguage language;
  std::string language_code;  // "00" standard speech, "27" the dialect set
  std::string number;         // "10", "20" or "30"
  int sex;                    // 1 a man, 0 a woman
  int voice_sex;              // 3 a man, 2 a woman
};

// Both languages, the three voice numbers, a man and a woman each.
std::vector<VoiceSet> AllVoiceSets();

std::string VoiceFileName(const VoiceSet& set, std::string_view tail);

struct EspeakVoice {
  std::string name;  // voice and variant, as for -v
  int pitch;         // -p, 0..99
  int speed;         // -s, words per minute
};

EspeakVoice EspeakVoiceFor(const VoiceSet& set);

struct VoiceJob {
  std::string file_name;
  std::string text;  // empty for a phrase row without text: the file is silence
  EspeakVoice voice;
};

// Each voice set says every game call and every voice phrase; phrase row r (from 1) has the
// tail "a" followed by r.
std::vector<VoiceJob> VoiceJobs(const std::vector<std::string>& voice_phrases);

// The espeak-ng argument list, program first, that writes `job` to `output`.
std::vector<std::string> EspeakCommand(const std::string& program, const VoiceJob& job,
                                       const std::filesystem::path& output);

}  // namespace soundgen
