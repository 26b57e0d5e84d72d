#include "dispatch/dispatcher.h"

#include <exception>
#include <string>

#include "core/lobby_exit.h"
#include "dispatch/command_groups.h"
#include "link/client.h"

namespace varlemo {
namespace {

constexpr size_t kCommandByte = frame_layout::kCommand;
constexpr size_t kSessionByte = frame_layout::kSession;

// The session bytes of the last frame go back in every frame the client sends. A reconnect
// result carries none of its own.
void KeepSessionBytes(LinkState& link) {
  if (link.RawPacket[kCommandByte] == CmdReconnectResult) return;
  link.SessionBytes[0] = link.RawPacket[kSessionByte];
  link.SessionBytes[1] = link.RawPacket[kSessionByte + 1];
}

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

void DispatchServerCommand(Client& client, MsgInfo& rinfo) {
  KeepSessionBytes(client.link);
  const CommandHandler handler = ServerCommands().Find(rinfo.itype);
  if (!handler) return;
  try {
    handler(client, rinfo);
  } catch (const std::exception& e) {  // ClientError and any other run-time error
    EndAfterFailure(client, "command " + std::to_string(rinfo.itype) + " (" +
                                std::string(CommandName(rinfo.itype)) + ") failed: " + e.what());
  }
}

}  // namespace varlemo
