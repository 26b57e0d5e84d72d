#include "platform/banner_markup.h"

#include <gtest/gtest.h>

#include <string>

namespace varlemo {
namespace {

std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string html;
  for (int i = 0; i < depth; ++i) html += open;
  for (int i = 0; i < depth; ++i) html += close;
  return html;
}

TEST(BannerMarkup, DeepNestingIsRefusedAndOrdinaryPagesPass) {
  const std::string cell = "<table><tr><td>";
  const std::string cellEnd = "</td></tr></table>";
  std::string siblings;
  for (int i = 0; i < 200; ++i) siblings += "<TABLE><tr><td>x</td></tr></TABLE>";
  const struct {
    const char* name;
    std::string html;
    bool passes;
  } cases[] = {
      {"three tables deep", Nested(cell, cellEnd, 3), true},
      {"four tables deep", Nested(cell, cellEnd, 4), false},
      {"twenty tables deep", Nested(cell, cellEnd, 20), false},
      {"tables never closed", Nested("<table><td>", "", 4), false},
      {"tables side by side", siblings, true},
      {"upper case counts", Nested("<TABLE>", "</TABLE>", 4), false},
      {"inside a comment", "<!--" + Nested(cell, cellEnd, 9) + "-->", true},
      {"stray ends do not make room", "</table></table>" + Nested(cell, cellEnd, 4), false},
      {"blocks as deep as allowed", Nested("<div>", "</div>", kMaxBannerBlockDepth), true},
      {"blocks deeper", Nested("<ul><li>", "</ul>", kMaxBannerBlockDepth + 1), false},
      {"tags that do not nest", Nested("<p><b><font>", "", 500), true},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(BannerNestingWithinBounds(c.html, &why), c.passes) << c.name;
    EXPECT_EQ(why.empty(), c.passes) << c.name;
  }
}

}  // namespace
}  // namespace varlemo
