#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/lobby_link.h"

namespace varlemo::posix {

// One line of the window link: "post <msg> <wParam> <lParam>" (no answer) or "send ..." (the
// receiver answers "<result>"), each number a decimal signed 32-bit value, single spaces,
// ended by "\n".
struct LinkLine {
  MessageDelivery delivery;
  WindowMessage message;
  bool operator==(const LinkLine&) const = default;
};

// A line may hold at most this many bytes before its newline; the longest valid one holds
// 40. A peer that sends a longer one is cut off.
constexpr std::size_t kMaxLinkLineLength = 64;

// Parses a line without its newline; nothing when it is not exactly one of the two forms.
std::optional<LinkLine> ParseLinkLine(std::string_view line);
std::optional<int32_t> ParseLinkNumber(std::string_view text);
// The line with its newline.
std::string FormatLinkLine(const LinkLine& line);
std::string FormatResultLine(int32_t result);

}  // namespace varlemo::posix
