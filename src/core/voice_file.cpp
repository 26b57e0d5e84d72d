/*
 * Builds voice sample paths from a speaker's profile and a tail naming the call, the discarded
 * tile or the phrase. Each profile string is checked against a fixed set of allowed values, and
 * the tail is checked against digit patterns, before anything is joined into the path.
 */
#include "core/voice_file.h"

#include <algorithm>
#include <cctype>

namespace varlemo {
namespace {

bool AllDigits(const std::string& s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool ValidTail(const std::string& tail) {
  // A tail is either all digits or an 'a' followed by digits: "a3" is accepted, "a" alone is not.
  if (tail.size() > 1 && tail[0] == 'a') return AllDigits(tail.substr(1));
  return AllDigits(tail);
}

}  // namespace

std::optional<std::string> DiscardTail(int code) {
  const int suitBits = (code / 16) & 15;
  const int rank = code & 15;
  int digit = 0;
  // Characters (4) map to digit 8 and dots (8) map to digit 4.
  switch (suitBits) {
    case 1:
      digit = 1;
      break;
    case 2:
      digit = 2;
      break;
    case 4:
      digit = 8;
      break;
    case 8:
      digit = 4;
      break;
    default:
      return std::nullopt;
  }
  // Honours take ranks 1..7 and the suits 1..9: 0x15 gives "15" and 0x43 gives "83".
  if (rank < 1 || rank > (suitBits == 1 ? 7 : 9)) return std::nullopt;
  return std::to_string(digit) + std::to_string(rank);
}

// Row 2 gives "a3".
std::string PhraseTail(int row) {
  return "a" + std::to_string(row + 1);
}

std::optional<std::string> VoiceFile(const std::string& voiceDir, const VoiceProfile& speaker,
                                     const std::string& tail) {
  const bool langOk = speaker.voiceLang == "00" || speaker.voiceLang == "27";
  const bool numberOk =
      speaker.voiceNo == "10" || speaker.voiceNo == "20" || speaker.voiceNo == "30";
  if (!langOk || !numberOk || speaker.sex < 0 || speaker.sex > 255 || speaker.voiceSex < 0 ||
      speaker.voiceSex > 255 || !ValidTail(tail))
    return std::nullopt;
  // Lang "00", number "10", sex 1, voiceSex 3 and tail "02" give voiceDir + "v00101302.wav".
  return voiceDir + "v" + speaker.voiceLang + speaker.voiceNo + std::to_string(speaker.sex) +
         std::to_string(speaker.voiceSex) + tail + ".wav";
}

}  // namespace varlemo
