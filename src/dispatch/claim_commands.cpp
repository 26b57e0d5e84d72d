#include "dispatch/command_groups.h"

namespace varlemo {

// Discard, claim options and claim (commands 2, 6, 7): not applied yet.
void AddClaimCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
