#include "dispatch/command_groups.h"

namespace varlemo {

// Player names, ready marks and table state (commands 3, 23, 41): not applied yet.
void AddSeatingCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
