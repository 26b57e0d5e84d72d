#pragma once

#include "core/lobby_exit.h"
#include "platform/client_error.h"

namespace varlemo {

class TableCore;

// Runs an event handler that traps no errors: an error ends the program with its message.
template <typename Handler>
void RunUntrapped(TableCore& client, const char* where, Handler&& handler) {
  try {
    handler();
  } catch (const ClientError& e) {
    EndOnUntrappedError(client, where, e.what());
  }
}

}  // namespace varlemo
