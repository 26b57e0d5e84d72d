/*
 * Fills and reads a fixed table of 256 handler slots indexed by command number; each slot stays
 * empty until Add sets it.
 */
#include "dispatch/command_table.h"

#include <stdexcept>
#include <string>

#include "protocol/commands.h"

namespace varlemo {

void CommandTable::Add(int command, CommandHandler handler) {
  const std::string name =
      "command " + std::to_string(command) + " " + std::string(CommandName(command));
  if (command < 0 || command >= static_cast<int>(handlers_.size()))
    throw std::logic_error(name + " is not a command number");
  if (handlers_[static_cast<size_t>(command)])
    throw std::logic_error(name + " has a handler already");
  handlers_[static_cast<size_t>(command)] = handler;
}

CommandHandler CommandTable::Find(int command) const {
  // Negative and too-large numbers give null, like an empty slot, so callers need no range check.
  if (command < 0 || command >= static_cast<int>(handlers_.size())) return nullptr;
  return handlers_[static_cast<size_t>(command)];
}

}  // namespace varlemo
