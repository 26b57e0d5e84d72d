#pragma once

#include <cstddef>
#include <string>

#include "protocol/frame_layout.h"

namespace varlemo {

// Texts inside a frame, in GBK on the wire, as UTF-8. Each reads only its own field; a byte
// sequence that is not GBK comes in as "?" and never reaches the client raw.

// Bytes from `offset` up to the first zero byte or the end of the field (names, account
// names, codes).
std::string SingleByteText(const Frame& frame, size_t offset, size_t length);
// A text of single-byte characters and two-byte characters mixed: a byte of 0x80 or more
// leads a character with the byte after it, except in the field's last place, where it
// stands alone. Ends at the first zero byte or the end of the field.
std::string MixedText(const Frame& frame, size_t offset, size_t length);
// A text of `characters` two-byte characters, read a pair at a time until a pair whose first
// byte is zero.
std::string PairText(const Frame& frame, size_t offset, size_t characters);

}  // namespace varlemo
