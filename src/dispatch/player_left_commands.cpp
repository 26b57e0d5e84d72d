#include "dispatch/command_groups.h"

namespace varlemo {

// Player left (command 21): not applied yet.
void AddPlayerLeftCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
