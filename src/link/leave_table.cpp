#include "link/leave_table.h"

#include "core/client.h"

namespace varlemo {

// Leaving the table is not part of the client yet: the reset goes to the hook.
void ResetSession(Client& client) {
  if (client.hooks.resetSession) client.hooks.resetSession(client);
}

}  // namespace varlemo
