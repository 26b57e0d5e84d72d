#include "core/status_lines.h"

#include "core/client.h"

namespace varlemo {
namespace {

// A status line is a list box that holds one line; a line is cleared before it takes text.
void SetLine(Control& line, const std::string& text) {
  line.items.clear();
  line.items.push_back(text);
}

}  // namespace

void AddStatusText(Client& client, const std::string& text) {
  Control& first = client.ui.Sysmsg(0);
  Control& second = client.ui.Sysmsg(1);
  if (!second.items.empty()) {
    SetLine(first, second.items.front());
    SetLine(second, text);
  } else if (!first.items.empty()) {
    SetLine(second, text);
  } else {
    SetLine(first, text);
  }
}

}  // namespace varlemo
