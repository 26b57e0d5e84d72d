#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varlemo {

// chat.ini is read whole, at most this much: a real phrase file is a few kilobytes.
constexpr size_t kMaxPhraseFileBytes = 1024 * 1024;
// A list shows at most this many rows, whatever `num` says.
constexpr int kMaxPhraseRows = 1000;

// The rows of one section of a phrase file (GBK bytes, as on disk) by the profile rules:
// the first section of that name and in it the first key of each name, names matched without
// regard to ASCII case; rows 1..num, num the leading number of `num` rounded to a 16-bit
// integer and bounded by kMaxPhraseRows; a missing row is empty; a value is cut to 1023 GBK
// bytes and trimmed, its quotes and any NUL removed. Throws ClientError when `num` is no
// 16-bit number.
std::vector<std::string> PhraseRows(std::string_view fileBytes, const std::string& section);

}  // namespace varlemo
