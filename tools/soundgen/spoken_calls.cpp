/*
 * Builds the spoken calls, each pairing a file-name tail with the text given to espeak-ng, from
 * one of two word tables. GameCalls emits the seven honour tiles, then ranks 1 to 9 of bamboo,
 * characters and dots, then six claim calls. Each tile tail is the suit digit from VoiceSuitDigit
 * followed by the rank. NumberedTile joins numeral and suit word, with a space in the standard set
 * and none in the dialect set.
 */
#include "spoken_calls.h"

#include <array>
#include <utility>

namespace soundgen {
namespace {

// Suit bits as the tiles carry them; VoiceSuitDigit maps them to the digits in file names.
constexpr int kHonourBit = 1;
constexpr int kBambooBit = 2;
constexpr int kCharacterBit = 4;
constexpr int kDotBit = 8;

struct Words {
  std::array<const char*, 7> honours;  // East, South, West, North, red, green, white dragon
  std::array<const char*, 9> numerals;
  const char* bamboo;
  const char* characters;
  const char* dots;
  const char* chi;
  const char* peng;
  const char* kong;
  const char* red_dragon_kong;
  const char* wild_tile_kong;
  const char* hu;
};

const Words kStandardWords = {
    .honours = {"dong1 feng1", "nan2 feng1", "xi1 feng1", "bei3 feng1", "hong2 zhong1", "fa1 cai2",
                "bai2 ban3"},
    .numerals = {"yi1", "er4", "san1", "si4", "wu3", "liu4", "qi1", "ba1", "jiu3"},
    .bamboo = "tiao2",
    .characters = "wan4",
    .dots = "tong3",
    .chi = "chi1",
    .peng = "peng4",
    .kong = "gang4",
    .red_dragon_kong = "hong2 zhong1 gang4",
    .wild_tile_kong = "lai4 zi5 gang4",
    .hu = "hu2",
};

// espeak-ng reads Cantonese best from characters.
const Words kDialectWords = {
    .honours = {"東風", "南風", "西風", "北風", "紅中", "發財", "白板"},
    .numerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"},
    .bamboo = "索",
    .characters = "萬",
    .dots = "筒",
    .chi = "上",
    .peng = "碰",
    .kong = "槓",
    .red_dragon_kong = "紅中槓",
    .wild_tile_kong = "賴子槓",
    .hu = "食糊",
};

// Digits and ranks are single digits here, so every tile tail has two characters: Tail(1, 3) is
// "13".
std::string Tail(int digit, int rank) {
  return std::to_string(digit) + std::to_string(rank);
}

std::string NumberedTile(VoiceLanguage language, const Words& words, int rank, const char* suit) {
  // rank must be 1 to 9 because it indexes numerals directly.
  const std::string numeral = words.numerals[static_cast<std::size_t>(rank - 1)];
  if (language == VoiceLanguage::kDialect) return numeral + suit;
  // "yi1" turns into "yi2" before a falling tone, as in "yi2 wan4".
  if (rank == 1 && std::string(suit).ends_with('4')) return std::string("yi2 ") + suit;
  return numeral + " " + suit;
}

}  // namespace

int VoiceSuitDigit(int suit_bit) {
  // Characters (4) and dots (8) swap digits, so a character tile's tail starts with 8 and a dot
  // tile's with 4. Honours (1) and bamboo (2) keep their own.
  if (suit_bit == kCharacterBit) return kDotBit;
  if (suit_bit == kDotBit) return kCharacterBit;
  return suit_bit;
}

std::vector<SpokenCall> GameCalls(VoiceLanguage language) {
  // Any language other than kStandard gets the dialect table.
  const Words& words = language == VoiceLanguage::kStandard ? kStandardWords : kDialectWords;
  std::vector<SpokenCall> calls;
  for (int rank = 1; rank <= 7; ++rank) {
    // Honour tails run from "11" to "17" in the order of the honours array.
    calls.push_back({Tail(VoiceSuitDigit(kHonourBit), rank),
                     words.honours[static_cast<std::size_t>(rank - 1)]});
  }
  const std::pair<int, const char*> suits[] = {
      {kBambooBit, words.bamboo}, {kCharacterBit, words.characters}, {kDotBit, words.dots}};
  for (const auto& [bit, name] : suits) {
    for (int rank = 1; rank <= 9; ++rank) {
      // Example: three of characters gives tail "83" and, in the standard set, the text "san1
      // wan4".
      calls.push_back({Tail(VoiceSuitDigit(bit), rank), NumberedTile(language, words, rank, name)});
    }
  }
  // Claim tails begin with '0', so they cannot clash with tile tails, which begin with 1, 2, 4 or
  // 8.
  calls.push_back({"01", words.chi});
  calls.push_back({"02", words.peng});
  calls.push_back({"03", words.kong});
  calls.push_back({"04", words.red_dragon_kong});
  calls.push_back({"05", words.wild_tile_kong});
  // Hu takes "09"; no call here uses "06" to "08".
  calls.push_back({"09", words.hu});
  return calls;
}

}  // namespace soundgen
