#include "core/status_lines.h"

#include "core/table_controls.h"

namespace varlemo {

void SetStatusLine(TableControls& ui, int line, const std::string& text) {
  Control& list = ui.Sysmsg(line);
  list.items.clear();
  list.items.push_back(text);
}

void AddStatusText(TableControls& ui, const std::string& text) {
  Control& first = ui.Sysmsg(0);
  Control& second = ui.Sysmsg(1);
  if (!second.items.empty()) {
    SetStatusLine(ui, 0, second.items.front());
    SetStatusLine(ui, 1, text);
  } else if (!first.items.empty()) {
    SetStatusLine(ui, 1, text);
  } else {
    SetStatusLine(ui, 0, text);
  }
}

}  // namespace varlemo
