/*
 * Tile helpers over the nibble coding: building the full set, finding the wild tile, sorting, and
 * turning tiles into short names and back. TileName and ParseTile share kHonourNames, kSuits and
 * SuitLetter, so the name of any tile whose code is valid parses back to the same code.
 */
#include "hand_mode/tiles.h"

#include <algorithm>
#include <charconv>

namespace stub::hand {
namespace {

// Dots, characters, bamboo: the order of FullSet and of the sort.
constexpr int kSuits[] = {8, 4, 2};
const char* const kHonourNames[] = {"E", "S", "W", "N", "R", "G", "Wh"};

char SuitLetter(int suit) {
  switch (suit) {
    case 8:
      return 'd';
    case 4:
      return 'c';
    // 2, bamboo, and any other value get 'b'; callers pass only kSuits values.
    default:
      return 'b';
  }
}

}  // namespace

std::vector<Tile> FullSet() {
  std::vector<Tile> tiles;
  tiles.reserve(kWallSize);
  for (int copy = 0; copy < 4; ++copy) {
    for (int suit : kSuits)
      for (int rank = 1; rank <= 9; ++rank) tiles.push_back(static_cast<Tile>(suit << 4 | rank));
    for (int rank = 1; rank <= 7; ++rank) tiles.push_back(static_cast<Tile>(0x10 | rank));
  }
  // Four copies of 27 suited and 7 honour tiles make 136; the eight flowers bring it to 144.
  for (Tile flower = 1; flower <= 8; ++flower) tiles.push_back(flower);
  return tiles;
}

Tile WildAfter(Tile flipped) {
  const int suit = SuitOf(flipped), rank = RankOf(flipped);
  // rank % 9 + 1 turns 9 into 1: a flipped 0x89 makes 0x81 wild.
  if (IsSuited(flipped)) return static_cast<Tile>(suit << 4 | (rank % 9 + 1));
  if (rank <= 4) return static_cast<Tile>(0x10 | (rank % 4 + 1));  // winds
  // Dragons are ranks 5..7: 5 gives 6, 7 gives (3 % 3) + 5 = 5.
  return static_cast<Tile>(0x10 | ((rank - 5 + 1) % 3 + 5));       // dragons
}

int SortKey(Tile t) {
  const int suit = SuitOf(t);
  // Suit order times 16 plus rank keeps ranks within their suit; anything outside the four suits,
  // flowers included, sorts last.
  const int order = suit == 8 ? 0 : suit == 4 ? 1 : suit == 2 ? 2 : suit == 1 ? 3 : 4;
  return order * 16 + RankOf(t);
}

void SortTiles(std::vector<Tile>& tiles) {
  std::sort(tiles.begin(), tiles.end(), [](Tile a, Tile b) { return SortKey(a) < SortKey(b); });
}

std::string TileName(Tile t) {
  if (IsFlower(t)) return "F" + std::to_string(t);
  if (IsHonour(t)) return kHonourNames[RankOf(t) - 1];
  if (IsSuited(t)) return std::to_string(RankOf(t)) + SuitLetter(SuitOf(t));
  static const char* digits = "0123456789abcdef";
  // A code of no known kind is shown in hex.
  return std::string("0x") + digits[t >> 4] + digits[t & 15];
}

std::optional<Tile> ParseTile(const std::string& text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    unsigned v = 0;
    auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), v, 16);
    // The whole rest of the text must be hex and the value a valid tile, else nothing is returned.
    if (ec != std::errc() || end != text.data() + text.size() || v > 255) return std::nullopt;
    const auto t = static_cast<Tile>(v);
    return IsTile(t) ? std::optional<Tile>(t) : std::nullopt;
  }
  for (int rank = 1; rank <= 7; ++rank)
    if (text == kHonourNames[rank - 1]) return static_cast<Tile>(0x10 | rank);
  if (text.size() == 2 && text[0] == 'F' && text[1] >= '1' && text[1] <= '8')
    return static_cast<Tile>(text[1] - '0');
  // "3c" gives 4 << 4 | 3, that is 0x43.
  if (text.size() == 2 && text[0] >= '1' && text[0] <= '9') {
    for (int suit : kSuits)
      if (text[1] == SuitLetter(suit)) return static_cast<Tile>(suit << 4 | (text[0] - '0'));
  }
  return std::nullopt;
}

std::string TileNames(const std::vector<Tile>& tiles) {
  std::string out;
  for (Tile t : tiles) out += (out.empty() ? "" : " ") + TileName(t);
  return out;
}

}  // namespace stub::hand
