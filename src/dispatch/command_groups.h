#pragma once

#include "dispatch/command_table.h"
#include "protocol/commands.h"

namespace varlemo {

// The server commands in groups of related commands. Each group has a file of its own,
// dispatch/<group>_commands.cpp, with its handlers and the function that adds them to the
// table; ServerCommands() (dispatch/server_commands.cpp) calls every group once.
//
// To give a command its handler: write the handler in its group's file and add it to the
// table there, `table.Add(CmdDraw, OnDraw);`. A new group is a new file, a line here and a
// line in ServerCommands().

void AddDealCommands(CommandTable& table);        // 1 deal, 5 draw, 10 flower replacement
void AddClaimCommands(CommandTable& table);       // 2 discard, 6 claim options, 7 claim
void AddSettlementCommands(CommandTable& table);  // 9 settlement
void AddHandStartCommands(CommandTable& table);   // 4 hand start, 8 side bet, 14 wild tile
void AddResultCommands(CommandTable& table);      // 15 hand reveal, 17 final tally
void AddGameStatusCommands(CommandTable& table);  // 16 game status
void AddLoginCommands(CommandTable& table);       // 18 login result, 19 chat
void AddPlayerInfoCommands(CommandTable& table);  // 20 player information
void AddPlayerLeftCommands(CommandTable& table);  // 21 player left
void AddNoticeCommands(CommandTable& table);      // 22 server notice, 29 reconnect result
void AddSeatingCommands(CommandTable& table);     // 3 player names, 23 ready, 41 table state
void AddSeatTilesCommands(CommandTable& table);   // 40 seat tiles

// The table of every server command the client applies, built once from the groups.
const CommandTable& ServerCommands();

}  // namespace varlemo
