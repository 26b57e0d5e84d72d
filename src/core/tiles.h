#pragma once

#include <cstdint>
#include <span>

#include "core/tile_geometry.h"

namespace varlemo {

class TableCore;

// Tile codes: high nibble a one-hot suit bit, low nibble the rank; 1..8 are flowers.
constexpr int SuitHonour = 1;
constexpr int SuitBamboo = 2;
constexpr int SuitCharacter = 4;
constexpr int SuitDot = 8;
constexpr int TileRedDragon = 0x15;

// Halvings until the value is 1 or less: the index of the highest bit, 0 for 0 and 1.
uint8_t BitToIndex(uint8_t bits);
// 1 doubled n times; n <= 0 gives 1.
int16_t PowerOfTwo(int16_t n);

inline int TileRank(int code) {
  return code & 15;
}
inline int TileSuitBits(int code) {
  return (code / 16) & 15;
}
// True when a sorts before b: larger suit nibble first, then rising rank.
bool TileSortsBefore(int a, int b);
// Picture number of a tile code in one of the five views (flowers included).
int16_t TileFaceOf(int code, int view);

// Relative position of a seat bit as seen from the own seat bit.
int RelPosOf(uint8_t ownSeatBit, uint8_t seatBit);

void SortHandTiles(TableCore& client, uint8_t pos, int16_t count);
int16_t IsOwnHandImage(const TableCore& client, int16_t image);
int16_t FindOwnHandSlot(const TableCore& client, int16_t image);
void ShowTilePicture(TableCore& client, int16_t image, int16_t face);
// Sorts list[0..n-1]; any failure brings the lobby back and ends the program.
void SortTiles(TableCore& client, std::span<int16_t> list, uint8_t n);
// Draws an image face up as the flipped tile on the wall tail; failures end the program.
void ShowFlippedTile(TableCore& client, int16_t image);

}  // namespace varlemo
