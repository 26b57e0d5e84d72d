#pragma once

#include <array>

#include "protocol/msg_info.h"

namespace varlemo {

class Client;

// Applies one server command to the client.
using CommandHandler = void (*)(Client& client, MsgInfo& rinfo);

// The server commands the client applies: a plain table from command number to handler.
class CommandTable {
 public:
  // Gives a command (0..255) its handler. A command has one handler: a second one, or a
  // number outside the range, throws std::logic_error.
  void Add(int command, CommandHandler handler);
  // The command's handler, or null for a number that has none (the message is ignored).
  CommandHandler Find(int command) const;

 private:
  std::array<CommandHandler, 256> handlers_{};
};

}  // namespace varlemo
