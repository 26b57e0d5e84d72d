#include "dispatch/watched_table.h"

namespace varlemo {

void RebuildWatchedTable(Client& /*client*/) {}

}  // namespace varlemo
