// What a player says at the table: the name of a discarded tile and the claim calls, in the
// standard language (pinyin with tone numbers) and in the Cantonese dialect set.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

enum class VoiceLanguage { kStandard, kDialect };

struct SpokenCall {
  std::string tail;  // the part of the voice file name after the speaker's digits
  std::string text;  // what espeak-ng is given
};

// The discard of every suit and honour tile, then chi, peng, kong, red-dragon kong,
// wild-tile kong and hu.
std::vector<SpokenCall> GameCalls(VoiceLanguage language);

// The digit that stands for a suit in a discard's file name: the tile's suit bit with
// characters and dots exchanged.
int VoiceSuitDigit(int suit_bit);

}  // namespace soundgen
