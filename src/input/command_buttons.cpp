#include "input/command_buttons.h"

#include "core/client.h"

namespace varlemo {

// The command buttons are not part of the client yet: the click goes to the hook.
void AnNiu_Click(Client& client, int index) {
  if (client.hooks.anNiuClick) client.hooks.anNiuClick(client, index);
}

}  // namespace varlemo
