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
      {"tables never closed", Nested(cell, "", 4), false},
      {"tables side by side", siblings, true},
      {"upper case counts", Nested("<TABLE>", "</TABLE>", 4), false},
      {"inside a comment", "<!--" + Nested(cell, cellEnd, 9) + "-->", true},
      {"stray ends do not make room", "</table></table>" + Nested(cell, cellEnd, 4), false},
      {"blocks as deep as allowed", Nested("<div>", "</div>", kMaxBannerBlockDepth), true},
      {"blocks deeper", Nested("<ul><li>", "</ul>", kMaxBannerBlockDepth + 1), false},
      {"tags that do not nest", Nested("<p><b><font>", "", 500), true},
      {"inline elements nested deep", Nested("<b>", "</b>", kMaxBannerElementDepth + 1), false},
      {"unknown elements nested deep", Nested("<x>", "", kMaxBannerElementDepth + 1), false},
      {"inline elements side by side", Nested("<b>x</b>", "", 2000), true},
      {"self-closed blocks", Nested("<div/>", "", 100), true},
      {"an outer end closes what it holds", Nested("<div>" + cell + "x</div>", "", 40), true},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(BannerNestingWithinBounds(c.html, &why), c.passes) << c.name;
    EXPECT_EQ(why.empty(), c.passes) << c.name;
  }
}

// The names the rich-text reader reads: a variant of a tag name that it reads as the tag counts
// as the tag; a variant it does not read as a tag does not close one.
TEST(BannerMarkup, TagNamesCountAsTheReaderReadsThem) {
  const struct {
    const char* name;
    std::string open;
    bool passes;
  } cases[] = {
      {"space after <", "< table><tr><td>", false},
      {"line break after <", "<\ntable><tr><td>", false},
      {"tab and ideographic space after <", "<\t\u3000table><tr><td>", false},
      {"decimal reference in the name", "<t&#97;ble><tr><td>", false},
      {"hex reference in the name", "<&#x74;&#X61;ble><tr><td>", false},
      {"mixed case", "<TaBlE><tr><td>", false},
      {"quoted name", "<\"table\"><tr><td>", false},
      {"attributes and a > in a quoted value", "<table border=\"1>\"><tr><td>", false},
      {"a comment opener in a quoted value", "<table title=\"<!--\"><tr><td>", false},
      {"comment with white space before !", "< !-- -->< table><tr><td>", false},
      {"a comment inside the tag ends the name", "<ta<!---->ble>", true},
      {"a named reference is no letter", "<t&aacute;ble>", true},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(BannerNestingWithinBounds(Nested(c.open, "", 4), &why), c.passes) << c.name;
  }
  // An end tag with white space after "</" closes nothing.
  EXPECT_FALSE(BannerNestingWithinBounds(Nested("<table><tr><td>", "</ table>", 4), nullptr));
  // A paragraph closes the inline elements of the one before it, and only those.
  EXPECT_TRUE(
      BannerNestingWithinBounds("<div>" + Nested("<p><b><i>x", "", 300) + "</div>", nullptr));
  EXPECT_FALSE(BannerNestingWithinBounds(Nested("<center><p><b>", "", 30), nullptr));
}

// The end tags that the rich-text reader supplies itself: a new cell closes the cell before it,
// a new row the row and its cells, a table section or caption what stands inside its table,
// a new term or definition the one before it in its list, a list item or paragraph the one
// before it. Pages written so stand as shallow as the reader builds them; nesting that the
// reader keeps is counted whatever end tags are left out.
TEST(BannerMarkup, EndTagsTheReaderSuppliesAreSuppliedToo) {
  const struct {
    const char* name;
    std::string html;
    bool passes;
  } cases[] = {
      {"100 unclosed cells", "<table><tr>" + Nested("<td>x", "", 100), true},
      {"100 unclosed header cells", "<table><tr>" + Nested("<th>x", "", 100), true},
      {"100 unclosed rows", "<table>" + Nested("<tr><td>x<th>y", "", 100), true},
      {"100 unclosed table sections",
       "<table>" + Nested("<thead><tr><td>x<tbody><tr><td>y<tfoot><tr><td>z", "", 100), true},
      {"100 unclosed captions", "<table>" + Nested("<caption>x", "", 100), true},
      {"100 unclosed terms and definitions", "<dl>" + Nested("<dt>x<dd>y", "", 100), true},
      {"100 unclosed list items", "<ul>" + Nested("<li>x", "", 100), true},
      {"100 unclosed paragraphs", Nested("<p>x", "", 100), true},
      {"cells without a row or table", Nested("<td>x", "", 100), true},
      {"rows without a table", Nested("<tr><td>x", "", 100), true},
      {"self-closed cells", Nested("<td/>x", "", 100), true},
      {"a cell in a table without rows follows the open row",
       "<table><tr><td>" + Nested("<table><td>x", "", 100), true},
      {"unclosed cells in three nested tables",
       Nested("<table><tr>" + Nested("<td>x", "", 40), "", 3), true},
      // The reader does not know options: each opens inside the one before it.
      {"100 unclosed options", "<select>" + Nested("<option>x", "", 100), false},
      {"a table in an unclosed cell, 4 deep", Nested("<table><tr><td>x", "", 4), false},
      {"a table in an unclosed header cell, 4 deep", Nested("<table><tr><th>x", "", 4), false},
      {"a table in an unclosed section's cell, 4 deep", Nested("<table><tbody><tr><td>", "", 4),
       false},
      {"a table in the last of many unclosed cells, 4 deep",
       Nested("<table><tr><td>x<td>y<tr><td>z", "", 4), false},
      {"a list item in an unclosed paragraph of a list item", "<ul>" + Nested("<li><p>x", "", 40),
       false},
      {"definition lists in unclosed definitions", Nested("<dl><dd>x", "", 30), false},
      // Nothing inside the head is shown, so no paragraph there ends another.
      {"paragraphs in the head", "<head>" + Nested("<p><b>x", "", 40), false},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(BannerNestingWithinBounds(c.html, &why), c.passes) << c.name << ": " << why;
  }
}

}  // namespace
}  // namespace varlemo
