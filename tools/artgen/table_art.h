// The table picture under every table control: green felt between two wooden bands.
#pragma once

#include <QImage>
#include <QSize>

namespace artgen {

// Drawn in the 1024 x 768 design and scaled to size (800 x 600 for small screens), so wells
// and plates stay under the controls that are placed by scaled design positions.
QImage PaintTable(QSize size);

}  // namespace artgen
