#pragma once

#include <cstdint>

namespace varlemo {

class TableCore;

// True when the code is a suit or honour tile that the panel can show.
bool IsPanelTile(int16_t code);
// Shows the hand's wild tile on its panel, in the own standing-hand view. A code that is no
// tile raises ClientError through the checked picture table; a picture that cannot be loaded
// leaves the panel's previous one.
void ShowWildTilePanel(TableCore& client);

}  // namespace varlemo
