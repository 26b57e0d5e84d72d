// One overview picture of all the art, each picture with its id or name under it.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace artgen {

struct SheetEntry {
  QString label;
  QImage image;
};

struct SheetSection {
  QString title;
  std::vector<SheetEntry> entries;
  int max_cell_width;  // larger pictures are shown scaled down to fit
  int max_cell_height;
};

QImage BuildContactSheet(const std::vector<SheetSection>& sections, int sheet_width);

}  // namespace artgen
