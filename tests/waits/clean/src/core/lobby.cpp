/*
 * Sends message 274 to "lobby"; true only when SendMessage returns a value.
 */
#include "core/lobby.h"

namespace varlemo {

bool RestoreLobby(LobbyLink& link) {
  return link.SendMessage("lobby", 274).has_value();
}

}  // namespace varlemo
