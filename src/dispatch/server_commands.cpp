/*
 * Builds the table of server commands on the first call by letting each command group add its
 * entries, and returns that same table on every later call.
 */
#include "dispatch/command_groups.h"

namespace varlemo {

const CommandTable& ServerCommands() {
  // A function-local static set by a lambda is initialised once, even under concurrent first
  // calls.
  static const CommandTable table = [] {
    CommandTable t;
    AddDealCommands(t);
    AddClaimCommands(t);
    AddSettlementCommands(t);
    AddHandStartCommands(t);
    AddResultCommands(t);
    AddGameStatusCommands(t);
    AddLoginCommands(t);
    AddPlayerInfoCommands(t);
    AddPlayerLeftCommands(t);
    AddNoticeCommands(t);
    AddSeatingCommands(t);
    AddSeatTilesCommands(t);
    return t;
  }();
  return table;
}

}  // namespace varlemo
