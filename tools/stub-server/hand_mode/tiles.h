#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stub::hand {

// A tile as the protocol codes it: the high nibble a one-hot suit (1 honours, 2 bamboo,
// 4 characters, 8 dots), the low nibble the rank (honours 1..7: east, south, west, north,
// red, green, white); 1..8 without a suit are the eight flowers.
using Tile = uint8_t;

constexpr Tile kRedDragon = 0x15;
constexpr int kWallSize = 144;

constexpr int SuitOf(Tile t) {
  return t >> 4;
}
constexpr int RankOf(Tile t) {
  return t & 15;
}
constexpr bool IsFlower(Tile t) {
  return t >= 1 && t <= 8;
}
constexpr bool IsHonour(Tile t) {
  return SuitOf(t) == 1 && RankOf(t) >= 1 && RankOf(t) <= 7;
}
constexpr bool IsSuited(Tile t) {
  const int s = SuitOf(t);
  return (s == 2 || s == 4 || s == 8) && RankOf(t) >= 1 && RankOf(t) <= 9;
}
constexpr bool IsTile(Tile t) {
  return IsFlower(t) || IsHonour(t) || IsSuited(t);
}

// The 144 tiles of a set: four of each suit and honour tile, one of each flower.
std::vector<Tile> FullSet();

// The wild tile that a face-up tile names: the next rank of its suit (9 goes back to 1),
// the next wind (north to east) or the next dragon (white to red).
Tile WildAfter(Tile flipped);

// The order hands are sorted in: dots, characters, bamboo, honours, flowers, rank rising.
int SortKey(Tile t);
void SortTiles(std::vector<Tile>& tiles);

// Short names for logs and wall files: 1d..9d dots, 1c..9c characters, 1b..9b bamboo,
// E S W N winds, R G Wh dragons, F1..F8 flowers. ParseTile also takes a code in hex (0x15).
std::string TileName(Tile t);
std::optional<Tile> ParseTile(const std::string& text);
std::string TileNames(const std::vector<Tile>& tiles);

}  // namespace stub::hand
