#include "link/lobby_window.h"

#include "core/client.h"

namespace varlemo {

// The lobby link is not wired to a window system yet: there is no lobby window to restore.
void RestoreLobbyWindow(Client&) {}

int32_t FindLobbyWindow(Client& client) {
  return client.platform.Lobby().FindWindow(client.state.LobbyCaption);
}

void PostLobbyMessage(Client& client, int32_t msg) {
  const int32_t window = FindLobbyWindow(client);
  if (window != 0) client.platform.Lobby().PostMessage(window, msg, 0, 0);
}

}  // namespace varlemo
