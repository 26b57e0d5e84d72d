#pragma once

#include <vector>

namespace varlemo {

// One rectangle of a window's shape, in pixels of the window from its top left corner.
struct ShapeRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ShapeRect&) const = default;
};

// The part of a window that shows: the union of its rectangles. Mouse input outside it
// goes to what lies beneath.
using WindowShape = std::vector<ShapeRect>;

}  // namespace varlemo
