#include "dispatch/command_groups.h"

namespace varlemo {

// Settlement (command 9): not applied yet.
void AddSettlementCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
