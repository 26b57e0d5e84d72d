#include "dispatch/command_groups.h"

namespace varlemo {

// Login result and chat (commands 18, 19): not applied yet.
void AddLoginCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
