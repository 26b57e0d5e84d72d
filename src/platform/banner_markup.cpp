#include "platform/banner_markup.h"

#include <array>

namespace varlemo {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr std::array<std::string_view, 6> kBlocks = {"table", "div",        "ul",
                                                     "ol",    "blockquote", "dl"};

}  // namespace

bool BannerNestingWithinBounds(std::string_view html, std::string* why) {
  int tables = 0, blocks = 0;
  size_t at = 0;
  while ((at = html.find('<', at)) != std::string_view::npos) {
    if (html.substr(at, 4) == "<!--") {
      const size_t end = html.find("-->", at + 4);
      if (end == std::string_view::npos) break;
      at = end + 3;
      continue;
    }
    ++at;
    const bool closing = at < html.size() && html[at] == '/';
    if (closing) ++at;
    std::string name;
    while (at < html.size() && IsNameChar(html[at]) && name.size() < 16) name += Lower(html[at++]);
    bool block = false;
    for (std::string_view b : kBlocks) block = block || name == b;
    if (!block) continue;
    const int step = closing ? -1 : 1;
    if (name == "table" && (tables > 0 || !closing)) tables += step;
    if (blocks > 0 || !closing) blocks += step;
    if (tables > kMaxBannerTableDepth) {
      if (why) *why = "tables nested deeper than " + std::to_string(kMaxBannerTableDepth);
      return false;
    }
    if (blocks > kMaxBannerBlockDepth) {
      if (why) *why = "blocks nested deeper than " + std::to_string(kMaxBannerBlockDepth);
      return false;
    }
  }
  return true;
}

}  // namespace varlemo
