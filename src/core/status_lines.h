#pragma once

#include <string>

namespace varlemo {

class TableCore;

// Shows a status text in the two status lines under the table: in the first free line,
// or, when the second line is taken, moving its text up into the first.
void AddStatusText(TableCore& client, const std::string& text);
// Clears one status line and writes the text there (the connection messages).
void SetStatusLine(TableCore& client, int line, const std::string& text);
// The time of day as status texts show it: hour, minute and second without leading zeros,
// joined by ':' ("9:5:30").
std::string ClockText(TableCore& client);

}  // namespace varlemo
