// Small table panels held with the table window's design.
#pragma once

#include <QImage>

namespace artgen {

QImage PaintWildPanel();       // 76 x 105: the wild tile and the round wind show on it
QImage PaintCountdownPlate();  // 81 x 38: the seconds show in the window at (48, 5)
QImage PaintReadyMark();       // 45 x 61
QImage PaintDealerPlate();     // 71 x 25: the dealer's wind shows in the slot at (40, 0)
QImage PaintRoomStrip();    // 394 x 39: phrase links at (8, 5) and (8, 21), room name at (128, 14)
QImage PaintBannerPlace();  // 82 x 80

}  // namespace artgen
