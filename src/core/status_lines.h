#pragma once

#include <string>

namespace varlemo {

struct TableControls;

// Puts a text into the two status lines under the table: the first empty line takes it;
// when the second line holds text, that text moves up and the new text takes its place.
void AddStatusText(TableControls& ui, const std::string& text);
// Clears one status line and writes the text there (the connection messages).
void SetStatusLine(TableControls& ui, int line, const std::string& text);

}  // namespace varlemo
