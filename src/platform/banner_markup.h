#pragma once

#include <string>
#include <string_view>

namespace varlemo {

// How deeply a banner page may nest what costs its layout most: a table inside a table
// multiplies the work of every level above it.
constexpr int kMaxBannerTableDepth = 3;
// Lists, blocks and tables together.
constexpr int kMaxBannerBlockDepth = 24;
// Elements of any kind: reading a page costs each element the depth it stands at.
constexpr int kMaxBannerElementDepth = 64;

// Whether the page's markup nests within those bounds; `why` says which bound it passes.
// The markup is read as the rich-text reader reads it: white space after "<", character
// references and quotes in names, names in any case, "<!--" comments and other "<!" tags, a
// close tag that closes every element opened after its match, a paragraph that closes the
// inline elements of the paragraph before it. The end tags that the reader supplies itself
// are supplied too: a cell, row, table section, caption, term or definition closes what may
// not hold it (a new cell the cell before it), a list item the list item it would stand in,
// and a cell outside a row or a row outside a table opens the row and table it needs. Any
// other end tag left out, as of an element the reader does not know, counts to the page's end;
// an end tag without its start is ignored.
bool BannerNestingWithinBounds(std::string_view html, std::string* why);

}  // namespace varlemo
