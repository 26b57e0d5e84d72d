#include "dispatch/command_groups.h"

namespace varlemo {

// Hand start, side bet and wild tile (commands 4, 8, 14): not applied yet.
void AddHandStartCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
