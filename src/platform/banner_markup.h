#pragma once

#include <string>
#include <string_view>

namespace varlemo {

// How deeply a banner page may nest what costs its layout most: a table inside a table
// multiplies the work of every level above it.
constexpr int kMaxBannerTableDepth = 3;
// Lists, blocks and tables together.
constexpr int kMaxBannerBlockDepth = 24;

// Whether the page's markup nests within those bounds; `why` says which bound it passes. An
// end tag without its start is ignored, a start tag without its end counts to the page's end,
// and comments are skipped.
bool BannerNestingWithinBounds(std::string_view html, std::string* why);

}  // namespace varlemo
