#include "dispatch/command_groups.h"

namespace varlemo {

// Deal, draw and flower replacement (commands 1, 5, 10): not applied yet.
void AddDealCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
