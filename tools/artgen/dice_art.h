// Dice pictures (20 x 20): the six faces and the tumbling frames shown while they roll.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int kDieSize = 20;
inline constexpr int kTumblingFrames = 10;

QImage PaintDieFace(int pips);  // 1..6

QImage PaintTumblingDie(int frame);  // 0..9

}  // namespace artgen
