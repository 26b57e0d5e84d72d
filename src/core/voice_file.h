#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace varlemo {

// The speaker's voice settings as the player record carries them.
struct VoiceProfile {
  std::string voiceLang;  // "00" standard speech, "27" the dialect set
  std::string voiceNo;    // "10", "20" or "30"
  int sex = 0;            // non-zero male
  int voiceSex = 2;       // 3 male, 2 female
};

// Tails of the spoken calls.
inline constexpr const char* kTailChi = "01";
inline constexpr const char* kTailPeng = "02";
inline constexpr const char* kTailKong = "03";
inline constexpr const char* kTailRedDragonKong = "04";
inline constexpr const char* kTailWildKong = "05";
inline constexpr const char* kTailHu = "09";

// The tail of a discarded tile: the voice suit digit (characters and dots exchanged) and
// the rank; nothing for a code that is not a suit or honour tile.
std::optional<std::string> DiscardTail(int tileCode);
// The tail of canned voice phrase `row` (0-based).
std::string PhraseTail(int row);

// The voice file path, or nothing when the profile holds anything but the allowed values:
// the strings come from other players, so they never get to shape a path.
std::optional<std::string> VoiceFile(const std::string& voiceDir, const VoiceProfile& speaker,
                                     const std::string& tail);

}  // namespace varlemo
