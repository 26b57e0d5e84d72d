#pragma once

namespace varlemo {

class TableCore;

// Takes the last hand's result board and history board off the table, as the player's
// continue does, so that nothing of the last hand covers the next one.
void HideLastHandSheets(TableCore& client);

}  // namespace varlemo
