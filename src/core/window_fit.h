#pragma once

namespace varlemo {

class TableCore;

// Fits the table window to the screen and chooses the screen scale: a screen taller than
// 768 or wider than 1024 pixels gets the skinned frame on that side around a full-size
// table; a smaller one gets the table at the screen's size. Below 1024 x 768 the scale is
// 0.78125 and the table shows the picture drawn for 800 x 600.
void FitTableWindow(TableCore& client);

}  // namespace varlemo
