// Tile pictures numbered as the client's tile faces 0..224 (five views of every tile, the backs
// and the flowers).
#pragma once

#include <QImage>
#include <QSize>

namespace artgen {

inline constexpr int kTileFaceCount = 225;
inline constexpr int kFirstFlowerFace = 180;

enum class TileFaceKind { kSuit, kStandingBack, kLyingBack, kFlower };

struct TileFaceInfo {
  int view = 0;  // 0 own lying, 1 left, 2 opposite, 3 right, 4 own standing hand
  TileFaceKind kind = TileFaceKind::kSuit;
  int suit_index = 0;  // kSuit only
  int rank = 0;        // rank for kSuit, flower number 1..9 for kFlower
};

TileFaceInfo DescribeTileFace(int face);

// The picture size of a face; every view has its own, and backs follow how they are shown.
QSize TileFaceSize(int face);

QImage PaintTileFace(int face);

}  // namespace artgen
