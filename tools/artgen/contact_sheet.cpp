/*
 * Builds one opaque overview image in two passes. LayOut walks the sections and their entries and
 * places the pictures in flowing rows under each section title. It records Cell rectangles and
 * title positions and returns the total height. BuildContactSheet then allocates an image of that
 * height and draws the titles with their entry counts. For each cell it paints a checkerboard, so
 * transparency shows, then the picture and its label. Each Cell points into the caller's sections,
 * which stay alive for the whole BuildContactSheet call.
 */
#include "contact_sheet.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "paint_kit.h"

namespace artgen {
namespace {

constexpr int kMargin = 16;
constexpr int kGap = 10;
constexpr int kLabelHeight = 16;
constexpr int kTitleHeight = 34;
constexpr QColor kSheetBackground{0x3a, 0x40, 0x3c};
constexpr QColor kCheckLight{0x8a, 0x94, 0x8c};
constexpr QColor kCheckDark{0x6c, 0x76, 0x6e};

struct Cell {
  QRect frame;  // picture area
  QRect label;
  const SheetEntry* entry;
};

// Only shrinks: a picture that fits keeps its natural size, and a larger one is scaled to fit both
// limits with its aspect ratio kept, so 200 x 100 into 100 x 100 gives 100 x 50.
QSize ShownSize(const QImage& image, int max_width, int max_height) {
  const QSize natural = image.size();
  if (natural.width() <= max_width && natural.height() <= max_height) return natural;
  return natural.scaled(max_width, max_height, Qt::KeepAspectRatio);
}

// Lays the cells of every section out in rows and returns the sheet height they need.
int LayOut(const std::vector<SheetSection>& sections, int sheet_width, std::vector<Cell>& cells,
           std::vector<QPoint>& titles) {
  // Uses the same font the labels are drawn in, so the measured widths match the drawn text.
  const QFontMetrics metrics(LatinFont(11));
  int y = kMargin;
  for (const SheetSection& section : sections) {
    titles.push_back(QPoint(kMargin, y));
    y += kTitleHeight;
    int x = kMargin;
    int row_height = 0;
    for (const SheetEntry& entry : section.entries) {
      const QSize shown = ShownSize(entry.image, section.max_cell_width, section.max_cell_height);
      // A cell is as wide as its picture or its label plus 4 pixels, whichever is wider.
      const int width = std::max(shown.width(), metrics.horizontalAdvance(entry.label) + 4);
      // x > kMargin stops a cell that is wider than the sheet from wrapping off an empty row and
      // leaving a blank row behind; it is placed alone instead.
      if (x + width > sheet_width - kMargin && x > kMargin) {
        x = kMargin;
        y += row_height + kGap;
        row_height = 0;
      }
      const QRect frame(x + (width - shown.width()) / 2, y, shown.width(), shown.height());
      cells.push_back({frame, QRect(x, y + shown.height() + 2, width, kLabelHeight), &entry});
      row_height = std::max(row_height, shown.height() + 2 + kLabelHeight);
      x += width + kGap;
    }
    // An empty section still advances y by its title, the gap and the margin.
    y += row_height + kGap + kMargin;
  }
  return y;
}

void PaintChecker(QPainter& painter, const QRect& area) {
  constexpr int kCheck = 6;
  painter.save();
  painter.setClipRect(area);
  painter.fillRect(area, kCheckLight);
  // QRect's right and bottom are inclusive, hence the + 1. The clip trims the last partial
  // squares, so a 20-wide cell gets squares at 0, 6 and 12 and a 2-pixel one at 18.
  for (int y = area.top(); y < area.bottom() + 1; y += kCheck) {
    for (int x = area.left(); x < area.right() + 1; x += kCheck) {
      // Squares whose column and row counts add up to an even number keep the light fill.
      if (((x - area.left()) / kCheck + (y - area.top()) / kCheck) % 2 == 0) continue;
      painter.fillRect(QRect(x, y, kCheck, kCheck), kCheckDark);
    }
  }
  painter.restore();
}

}  // namespace

QImage BuildContactSheet(const std::vector<SheetSection>& sections, int sheet_width) {
  std::vector<Cell> cells;
  std::vector<QPoint> titles;
  const int height = LayOut(sections, sheet_width, cells, titles);
  QImage sheet(sheet_width, height, QImage::Format_RGB32);
  sheet.fill(kSheetBackground);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setPen(QColor(0xf0, 0xe6, 0xc8));
  painter.setFont(LatinFont(18, true));
  // titles[i] was pushed once per section and in order, so it pairs with sections[i].
  for (std::size_t i = 0; i < titles.size(); ++i) {
    painter.drawText(
        QRect(titles[i], QSize(sheet_width - 2 * kMargin, kTitleHeight)),
        Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("%1 (%2)").arg(sections[i].title).arg(sections[i].entries.size()));
  }
  painter.setFont(LatinFont(11));
  for (const Cell& cell : cells) {
    PaintChecker(painter, cell.frame);
    painter.drawImage(cell.frame, cell.entry->image);
    painter.setPen(QColor(0xff, 0xff, 0xff));
    painter.drawText(cell.label, Qt::AlignHCenter | Qt::AlignTop, cell.entry->label);
  }
  return sheet;
}

}  // namespace artgen
