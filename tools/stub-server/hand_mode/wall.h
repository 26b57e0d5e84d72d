#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "hand_mode/rng.h"
#include "hand_mode/tiles.h"

namespace stub::hand {

struct WallError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The 144 tiles of one hand in the order they lie: draws take them from the head (the
// front of the order), replacement draws after a flower or a kong from the tail (the back).
class Wall {
 public:
  // Throws WallError unless the order holds exactly the 144 tiles of a set.
  explicit Wall(std::vector<Tile> order);
  static Wall Shuffled(Rng& rng);

  int Left() const { return tail_ - head_; }
  bool Empty() const { return Left() == 0; }
  Tile DrawHead();
  Tile DrawTail();
  // The tile the next head draw (k = 0) or a later one takes; nothing past the tiles left.
  Tile PeekHead(int k) const;
  Tile PeekTail(int k) const;
  // The tile turned face up to name the wild tile: the first tile from the tail that is not
  // a flower. It stays in the wall.
  Tile Flipped() const;
  const std::vector<Tile>& Order() const { return order_; }

 private:
  std::vector<Tile> order_;
  int head_ = 0;
  int tail_ = kWallSize;
};

// Walls from a file's text: tile names (see TileName) or hex codes separated by blanks,
// '#' to the end of a line a comment, 144 tiles a wall, as many walls as the text holds.
std::vector<Wall> ParseWalls(const std::string& text);

}  // namespace stub::hand
