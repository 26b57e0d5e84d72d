#include "input/auto_play.h"

#include "core/client.h"

namespace varlemo {

// The automatic player is not part of the client yet: the time-out goes to the hook.
void AutoPassAndDiscard(Client& client) {
  if (client.hooks.autoPassAndDiscard) client.hooks.autoPassAndDiscard(client);
}

}  // namespace varlemo
