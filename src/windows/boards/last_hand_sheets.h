#pragma once

#include "windows/boards/boards_controls.h"

namespace varlemo {

// Takes the last hand's result board and history board off the table, as the player's
// continue does, so that nothing of the last hand covers the next one.
void HideLastHandSheets(Boards& boards);

}  // namespace varlemo
