#pragma once

#include <cstddef>
#include <string>

#include "protocol/frame_layout.h"

namespace varlemo {

// How a text field of a frame holds its GBK characters. Every shape ends at the first zero
// byte (at a pair, its first byte) or the end of the field.
enum class TextShape {
  // Bytes converted as one text (names, account names, codes, the banner address).
  Bytes,
  // A character at a time: a byte of 0x80 or more leads a pair, except in the field's last
  // place, where it stands alone; a pair that is not GBK converts byte by byte.
  Characters,
  // Two bytes a character, whatever the first byte is.
  Pairs,
  // Two bytes a character, its code the hexadecimal digits of both bytes written one after
  // the other: a second byte below 16 has one digit, so the code is first * 16 + second, and
  // a code below 256 is a single byte.
  HexJoinedPairs,
  // A line of chat or a notice: a byte of 0x80 or more leads a pair, in the last place with
  // the byte after the field; a pair that is not GBK is one "?".
  Line,
};

// Where a text lies in a frame and how it is held; `length` counts bytes.
struct TextField {
  size_t offset;
  size_t length;
  TextShape shape;
};

// The one reader of the texts inside a frame, GBK on the wire, as UTF-8. It reads only its
// own field (a Line's last pair excepted); a byte sequence that is not GBK comes in as "?"
// and never reaches the client raw.
std::string ReadText(const Frame& frame, const TextField& field);

}  // namespace varlemo
