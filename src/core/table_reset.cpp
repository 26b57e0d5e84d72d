#include "core/table_reset.h"

#include "core/client.h"

namespace varlemo {

// The table reset is not part of the client yet: it goes to the hook.
void ResetTable(Client& client) {
  if (client.hooks.resetTable) client.hooks.resetTable(client);
}

}  // namespace varlemo
