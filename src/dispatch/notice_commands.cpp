#include "dispatch/command_groups.h"

namespace varlemo {

// Server notice and reconnect result (commands 22, 29): not applied yet.
void AddNoticeCommands(CommandTable& /*table*/) {}

}  // namespace varlemo
