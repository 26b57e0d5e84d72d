#include "link/lobby_window.h"

#include "core/client.h"

namespace varlemo {

// The lobby link is not wired to a window system yet: there is no lobby window to restore.
void RestoreLobbyWindow(Client&) {}

}  // namespace varlemo
