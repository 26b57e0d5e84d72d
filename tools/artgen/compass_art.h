// The compass disc (81 x 79) showing the four seat winds around the table.
#pragma once

#include <QImage>

namespace artgen {

// Turned so that the own seat's wind is at the bottom; own_seat_index is the server seat index
// 0..3 (0 North, 1 West, 2 South, 3 East), or -1 for the disc with no seat marked.
QImage PaintCompass(int own_seat_index);

}  // namespace artgen
