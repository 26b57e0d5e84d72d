#pragma once

#include <string>

namespace varlemo {

// The text with the banned words removed: each word of the list in turn, every occurrence,
// exact characters (upper and lower case distinct); what one word's removal joins together
// is not looked at again by the words before it.
std::string FilterChat(const std::string& text);

}  // namespace varlemo
