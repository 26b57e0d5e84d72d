#pragma once

#include <optional>
#include <string>

#include "platform/lobby_link.h"

namespace varlemo::stub {

enum class CommandKind { Post, Send, Wait, WaitWindow, Expect, WaitExit, Quit, Hold, On };

// One command of a scenario or of standard input.
struct LobbyCommand {
  CommandKind kind;
  WindowMessage message;  // post, send, on (the message given back); expect uses message.msg
  double seconds = 0;     // the waits and expect
  int count = 0;          // hold: connections
  int32_t trigger = 0;    // on: the table's message that is answered
  bool sendBack = false;  // on: the answer is sent (true) or posted
};

// Parses one line; nothing for a blank line or a comment (error empty) and for a wrong one
// (error says why).
std::optional<LobbyCommand> ParseLobbyCommand(const std::string& line, std::string* error);

// A message number or parameter: decimal or 0x hex, within the signed 32-bit range.
std::optional<int32_t> ParseScriptNumber(const std::string& text);

// The name of a lobby message, for the log ("" when it has none).
std::string LobbyMessageName(const WindowMessage& message);

}  // namespace varlemo::stub
