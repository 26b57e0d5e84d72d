#include "dispatch/command_groups.h"

namespace varlemo {

// Game status (command 16): not applied yet.
void AddGameStatusCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
