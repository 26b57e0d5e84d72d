#include "link/lobby_window.h"

#include "core/client.h"

namespace varlemo {

// The lobby link is not wired to a window system yet: lookups, restores and posts go to the
// hooks, and without them there is no lobby window.

void RestoreLobbyWindow(Client& client) {
  if (client.hooks.restoreLobbyWindow) client.hooks.restoreLobbyWindow(client);
}

bool FindLobbyWindow(Client& client) {
  return client.hooks.findLobbyWindow && client.hooks.findLobbyWindow(client);
}

void PostLobbyMessage(Client& client, int32_t msg) {
  if (client.hooks.postLobbyMessage) client.hooks.postLobbyMessage(client, msg);
}

}  // namespace varlemo
