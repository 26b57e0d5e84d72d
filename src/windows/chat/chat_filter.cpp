#include "windows/chat/chat_filter.h"

#include <array>
#include <string_view>

namespace varlemo {
namespace {

// The banned words in the order they are removed. The first five places are kept for names
// of people and organisations and are left empty: an empty entry removes nothing.
constexpr std::array<std::string_view, 15> kBannedWords = {
    "",         "",     "",   "",     "",     "他妈的", "她妈的", "它妈的",
    "婊子养的", "婊子", "淫", "色情", "黄色", "shit",   "fuck",
};

void RemoveAll(std::string& text, std::string_view word) {
  if (word.empty()) return;
  std::string kept;
  size_t from = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, from)) {
    kept.append(text, from, at - from);
    from = at + word.size();
  }
  kept.append(text, from);
  text = std::move(kept);
}

}  // namespace

std::string FilterChat(const std::string& text) {
  std::string filtered = text;
  for (std::string_view word : kBannedWords) RemoveAll(filtered, word);
  return filtered;
}

}  // namespace varlemo
