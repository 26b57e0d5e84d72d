#include "dispatch/command_groups.h"

namespace varlemo {

// Hand reveal and final tally (commands 15, 17): not applied yet.
void AddResultCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
