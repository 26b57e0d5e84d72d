/*
 * Turns an avatar code into a ResAvatar index, reading the digits that follow the set letter.
 */
#include "dispatch/avatar_picture.h"

#include <vector>

#include "platform/client_error.h"
#include "platform/gbk.h"

namespace varlemo {
namespace {

constexpr long kPicturesPerSet = 10;

long Digit(const std::string& ch, const std::string& avatar) {
  if (ch.size() != 1 || ch[0] < '0' || ch[0] > '9')
    throw ClientError("avatar code \"" + avatar + "\" is not a number");
  return ch[0] - '0';
}

}  // namespace

long AvatarIndex(const std::string& avatar) {
  const std::vector<std::string> chars = Utf8Chars(avatar);
  long index = 0;
  if (chars.size() == 2) {
    index = Digit(chars[1], avatar) - 1;
  } else if (chars.size() == 3) {
    index = Digit(chars[1], avatar) * 10 + Digit(chars[2], avatar) - 1;
  }
  if (index >= kPicturesPerSet) index = 0;
  // For example, "w12" gives 11, which is cut to 0 and then becomes 10. Any first character other
  // than "w" picks the male set.
  if (!chars.empty() && chars[0] == "w") index += kPicturesPerSet;
  // For example, "m0" gives -1 and throws here.
  if (index < 0) ThrowIndexError("ResAvatar", index, 0, 2 * kPicturesPerSet - 1);
  return index;
}

}  // namespace varlemo
