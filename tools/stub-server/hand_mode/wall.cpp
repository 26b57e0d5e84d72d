/*
 * Holds one hand's wall as a fixed tile order with two cursors: head_ rises from 0 and tail_ falls
 * from kWallSize. Left() is what lies between them, so head and tail draws can never take the same
 * tile. The constructor admits only an order that is a permutation of FullSet. Shuffled builds
 * such an order by swapping down from the last position, and ParseWalls cuts a text's tiles into
 * consecutive walls of kWallSize.
 */
#include "hand_mode/wall.h"

#include <algorithm>
#include <sstream>

namespace stub::hand {

Wall::Wall(std::vector<Tile> order) : order_(std::move(order)) {
  std::vector<Tile> sorted = order_, set = FullSet();
  std::sort(sorted.begin(), sorted.end());
  std::sort(set.begin(), set.end());
  // Sorting both sides makes the check blind to order, so any missing or doubled tile fails it.
  if (sorted != set) throw WallError("a wall holds the 144 tiles of a set, each once");
}

Wall Wall::Shuffled(Rng& rng) {
  std::vector<Tile> tiles = FullSet();
  for (int i = kWallSize - 1; i > 0; --i) std::swap(tiles[i], tiles[rng.Below(i + 1)]);
  return Wall(std::move(tiles));
}

Tile Wall::DrawHead() {
  if (Empty()) throw WallError("draw from an empty wall");
  return order_[head_++];
}

Tile Wall::DrawTail() {
  if (Empty()) throw WallError("draw from an empty wall");
  return order_[--tail_];
}

Tile Wall::PeekHead(int k) const {
  return k < Left() ? order_[head_ + k] : 0;
}
Tile Wall::PeekTail(int k) const {
  // Tail index k counts back from the last tile left: with tail_ = 144, k = 0 reads order_[143]
  // and k = 1 reads order_[142].
  return k < Left() ? order_[tail_ - 1 - k] : 0;
}

Tile Wall::Flipped() const {
  for (int k = 0; k < Left(); ++k)
    if (!IsFlower(PeekTail(k))) return PeekTail(k);
  return 0;
}

std::vector<Wall> ParseWalls(const std::string& text) {
  std::vector<Wall> walls;
  std::vector<Tile> tiles;
  std::stringstream in(text);
  int line = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++line;
    std::stringstream words(raw.substr(0, raw.find('#')));
    for (std::string word; words >> word;) {
      const std::optional<Tile> t = ParseTile(word);
      if (!t) throw WallError("line " + std::to_string(line) + ": not a tile: " + word);
      tiles.push_back(*t);
      // Tiles gather across lines, so one wall may span many lines, and a wall is built the moment
      // its 144th tile arrives.
      if (tiles.size() == kWallSize) {
        try {
          walls.emplace_back(std::move(tiles));
        } catch (const WallError& e) {
          throw WallError("wall " + std::to_string(walls.size() + 1) + " (to line " +
                          std::to_string(line) + "): " + e.what());
        }
        tiles.clear();
      }
    }
  }
  if (!tiles.empty())
    throw WallError("the last wall has " + std::to_string(tiles.size()) + " tiles, not 144");
  if (walls.empty()) throw WallError("no wall");
  return walls;
}

}  // namespace stub::hand
