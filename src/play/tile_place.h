#pragma once

namespace varlemo {

// Where a tile image stands on the table picture, in its pixels (fractions kept).
struct TilePlace {
  double left = 0, top = 0;
  bool operator==(const TilePlace&) const = default;
};

}  // namespace varlemo
