#include "dispatch/dispatcher.h"

#include <exception>
#include <string>
#include <variant>

#include "core/lobby_exit.h"
#include "dispatch/server_handlers.h"
#include "link/client.h"

namespace varlemo {
namespace {

// Hands each message to its command's handler.
struct ApplyMessage {
  Client& client;
  void operator()(std::monostate /*unknown*/) const {}
#define VARLEMO_APPLY_MESSAGE(name)                      \
  void operator()(const incoming::name& message) const { \
    On##name(client, message);                           \
  }
  VARLEMO_SERVER_MESSAGES(VARLEMO_APPLY_MESSAGE)
#undef VARLEMO_APPLY_MESSAGE
};

// The error exit of every handler: the lobby window comes back and the program ends, with
// nothing shown. A lobby window that cannot be restored does not keep the program alive.
[[noreturn]] void EndAfterFailure(Client& client, const std::string& reason) {
  try {
    RestoreLobbyAndEnd(client, reason);
  } catch (const std::exception& e) {
    EndWithoutMessage(client, reason + "; the lobby window was not restored: " + e.what());
  }
}

}  // namespace

void DispatchServerCommand(Client& client, const Frame& frame) {
  try {
    std::visit(ApplyMessage{client}, DecodeServerMessage(frame));
  } catch (const std::exception& e) {  // ClientError and any other run-time error
    const int command = CommandOf(frame);
    EndAfterFailure(client, "command " + std::to_string(command) + " (" +
                                std::string(CommandName(command)) + ") failed: " + e.what());
  }
}

}  // namespace varlemo
