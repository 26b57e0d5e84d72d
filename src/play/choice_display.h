#pragma once

#include <cstdint>

namespace varlemo {

class TableCore;

// What the chi and kong choices show while the player picks one of several options, besides
// the thumbnails (windows/claim_buttons).

// Starts the choice countdown: half the turn time, shown in green.
void StartChoiceCountdown(TableCore& client);

}  // namespace varlemo
