#pragma once

#include <string>

namespace varlemo {

// The picture of an avatar code ("m" the male set, "w" the female set, then a number 1..10)
// as an index of ResAvatar: 0..9 male, 10..19 female. A number above 10 shows the set's
// first picture, and so does a code of one character or of four and more. A number
// character that is not a digit, or "m0", throws ClientError.
long AvatarIndex(const std::string& avatar);

}  // namespace varlemo
