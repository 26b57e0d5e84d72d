#include "dispatch/command_groups.h"

namespace varlemo {

// Seat tiles after a join or reconnect (command 40): not applied yet.
void AddSeatTilesCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
