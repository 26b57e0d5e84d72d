// Conversion between the GBK bytes of the phrase file and UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace soundgen {

// Both throw std::runtime_error on bytes that are not valid in the source encoding or on a
// character that the target encoding lacks; nothing is passed through unconverted.
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace soundgen
