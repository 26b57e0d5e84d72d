// The nesting bounds of a banner page against Qt's own rich-text reader: for pages written with
// and without the end tags that HTML lets out, the bounds refuse a page exactly when the reader
// builds it past them.

#include <gtest/gtest.h>

#include <QColor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <string>

#include "platform/banner_markup.h"

namespace varlemo::qt::testing {
namespace {

std::string Times(const std::string& markup, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += markup;
  return text;
}

// Whether the reader puts some text of the page inside `levels` elements that the selector
// names, one inside the other: a style sheet that colours only text so deep finds out.
bool ReaderNestsTextDeeper(const std::string& html, const QString& element, int levels) {
  QString selector;
  for (int i = 0; i < levels; ++i) selector += element + QLatin1Char(' ');
  QTextDocument page;
  page.setDefaultStyleSheet(selector + QStringLiteral("{ color: #ff0000 }"));
  page.setHtml(QString::fromStdString(html));
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().foreground().color() == QColor(255, 0, 0)) return true;
  return false;
}

TEST(BannerMarkupAndTheReader, APageIsRefusedExactlyWhenTheReaderNestsItTooDeep) {
  const struct {
    const char* name;
    std::string html;
  } pages[] = {
      {"100 unclosed cells", "<table><tr>" + Times("<td>x", 100)},
      {"100 unclosed rows", "<table>" + Times("<tr><td>x<th>y", 100)},
      {"100 unclosed table sections",
       "<table>" + Times("<thead><tr><td>x<tbody><tr><td>y<tfoot><tr><td>z", 100)},
      {"100 unclosed terms and definitions", "<dl>" + Times("<dt>x<dd>y", 100)},
      {"100 unclosed list items", "<ul>" + Times("<li>x", 100)},
      {"100 unclosed paragraphs", Times("<p>x", 100)},
      {"cells without a row or table", Times("<td>x", 100)},
      {"a cell in a table without rows follows the open row",
       "<table><tr><td>" + Times("<table><td>x", 100)},
      {"unclosed cells in three nested tables", Times("<table><tr>" + Times("<td>x", 40), 3)},
      {"100 unclosed options", "<select>" + Times("<option>x", 100)},
      {"a table in an unclosed cell, 4 deep", Times("<table><tr><td>x", 4)},
      {"a table in an unclosed section's cell, 4 deep", Times("<table><tbody><tr><td>x", 4)},
      {"a table in the last of many unclosed cells, 4 deep",
       Times("<table><tr><td>x<td>y<tr><td>z", 4)},
      {"a list item in an unclosed paragraph of a list item", "<ul>" + Times("<li><p>x", 40)},
      {"definition lists in unclosed definitions", Times("<dl><dd>x", 30)},
      {"paragraphs in the head, then a cell", "<head>" + Times("<p><b>x", 40) + "<td>x"},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    const bool tooDeep =
        ReaderNestsTextDeeper(page.html, QStringLiteral("*"), kMaxBannerElementDepth + 1) ||
        ReaderNestsTextDeeper(page.html, QStringLiteral("table"), kMaxBannerTableDepth + 1) ||
        ReaderNestsTextDeeper(page.html, QStringLiteral("dl"), kMaxBannerBlockDepth + 1);
    std::string why;
    EXPECT_EQ(BannerNestingWithinBounds(page.html, &why), !tooDeep) << why;
  }
}

// The probe itself sees nesting where the reader builds it and only there.
TEST(BannerMarkupAndTheReader, TheProbeSeesTheReadersNesting) {
  EXPECT_TRUE(ReaderNestsTextDeeper(Times("<b>", 5) + "x", QStringLiteral("*"), 5));
  EXPECT_FALSE(ReaderNestsTextDeeper(Times("<b>", 5) + "x", QStringLiteral("*"), 6));
  EXPECT_TRUE(ReaderNestsTextDeeper(Times("<table><tr><td>", 2) + "x", QStringLiteral("table"), 2));
  EXPECT_FALSE(ReaderNestsTextDeeper("<table><tr><td>x<td>y<td>z", QStringLiteral("td"), 2));
}

}  // namespace
}  // namespace varlemo::qt::testing
