#pragma once

namespace varlemo {

struct TableState;

// A discard is due when the own concealed tiles number 3n + 2, one more than a hand keeps.
bool DiscardIsDue(const TableState& s);

}  // namespace varlemo
