#include "core/status_lines.h"

#include <cmath>

#include "core/table_core.h"

namespace varlemo {

void SetStatusLine(TableCore& client, int line, const std::string& text) {
  Control& list = client.ui.Sysmsg(line);
  list.items.clear();
  list.items.push_back(text);
}

std::string ClockText(TableCore& client) {
  // The seconds since midnight, floored: 32730.7 gives 9 hours, 5 minutes and 30 seconds,
  // "9:5:30".
  const auto seconds = static_cast<long>(std::floor(client.Loop().TimeOfDaySeconds()));
  return std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
         std::to_string(seconds % 60);
}

void AddStatusText(TableCore& client, const std::string& text) {
  const Control& first = client.ui.Sysmsg(0);
  const Control& second = client.ui.Sysmsg(1);
  if (!second.items.empty()) {
    SetStatusLine(client, 0, second.items.front());
    SetStatusLine(client, 1, text);
  } else if (!first.items.empty()) {
    SetStatusLine(client, 1, text);
  } else {
    SetStatusLine(client, 0, text);
  }
}

}  // namespace varlemo
