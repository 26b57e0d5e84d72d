#include "input/table_keys.h"

#include "core/client.h"

namespace varlemo {

// The table's input handlers are not part of the client yet: the key goes to the hook.
void Pic1_KeyDown(Client& client, int keyCode, int shift) {
  if (client.hooks.pic1KeyDown) client.hooks.pic1KeyDown(client, keyCode, shift);
}

}  // namespace varlemo
