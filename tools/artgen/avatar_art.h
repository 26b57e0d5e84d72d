// Player portraits (85 x 90): ten men and ten women, each with a look of their own.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int kAvatarCount = 20;
inline constexpr int kAvatarWidth = 85;
inline constexpr int kAvatarHeight = 90;

// Portraits 0..9 are the men's set, 10..19 the women's.
QImage PaintAvatar(int index);

}  // namespace artgen
