#pragma once

namespace varlemo {

class TableCore;

// The game-over and server-notice window frmOtherExit: loading it marks the table closed
// (the game at this table is over). Its buttons come with the window's own work.
void InstallOtherExitDialog(TableCore& client);

}  // namespace varlemo
