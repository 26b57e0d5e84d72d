#include "dispatch/command_groups.h"

namespace varlemo {

// Player information (command 20): not applied yet.
void AddPlayerInfoCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
