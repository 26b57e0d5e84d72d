#include "media/window_lists.h"

#include "core/client.h"

namespace varlemo {

std::vector<Form*> WindowsUnloadedAtShutdown(Client& client) {
  ChatWindows& chat = client.chatWindows;
  return {&chat.huifu, &chat.Talk};
}

std::vector<Form*> WindowsHiddenByDragBar(Client& client) {
  ChatWindows& chat = client.chatWindows;
  return {&chat.Talk, &chat.huifu};
}

// The video windows are not part of the client yet: the request goes to the hook.
void UnloadVisibleVideoWindows(Client& client) {
  if (client.hooks.unloadVisibleVideoWindows) client.hooks.unloadVisibleVideoWindows(client);
}

}  // namespace varlemo
