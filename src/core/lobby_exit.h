#pragma once

#include <string>

#include "platform/client_error.h"

namespace varlemo {

class TableCore;

// The handler of the procedures that trap errors: brings the lobby window back and ends
// the program. The reason goes to the operator's log.
[[noreturn]] void RestoreLobbyAndEnd(TableCore& client, const std::string& reason);
// A fatal condition the player is told of: a message box with the text (default title, OK
// button), then the lobby window comes back when restoreLobby is set, and the program ends.
[[noreturn]] void EndAfterMessageBox(TableCore& client, const std::string& text, bool restoreLobby);
// Ends the program without a message; the reason goes to the operator's log.
[[noreturn]] void EndWithoutMessage(TableCore& client, const std::string& reason);
// An error that the running handler (named by `where`) does not trap: its message is shown
// and the program ends.
[[noreturn]] void EndOnUntrappedError(TableCore& client, const std::string& where,
                                      const std::string& message);

// Runs an event handler that traps no errors of its own: an error ends the program with its
// message, as an untrapped run-time error does.
template <typename Handler>
void RunUntrapped(TableCore& client, const char* where, Handler&& handler) {
  try {
    handler();
  } catch (const ClientError& e) {
    EndOnUntrappedError(client, where, e.what());
  }
}

}  // namespace varlemo
